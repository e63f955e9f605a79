"""How figures flinch, die, lie in wait and get up again."""

from figures.clips_walker import PRONE, STAND, breathing
from figures.posing import Clip, keyed, mirrored, offset, pose, wave

SUPINE = pose(at=(0, -1.1, -0.6), hips=(-90,), skull=(6, 35), jaw=14, loose=1,
              arm_l=(-6, 70, 12, 40), arm_r=(-8, 35, 10, -85),
              leg_l=(0, 16, 6), leg_r=(12, 8, 30))
FACE_DOWN = pose(at=(0, -1.1, 0.5), hips=(90,), skull=(-14, 65), loose=1,
                 arm_l=(8, 125, 10, -60), arm_r=(8, 22, 6, 90),
                 leg_l=(4, 20, 14), leg_r=(3, 6, 4))
KNEELING = pose(at=(0, -0.52, 0.1), hips=(6,), spine=(6,), skull=(14, 0, 14),
                arm=(8, 8, 12), foot=(0.05, 0.02, -0.42, 70), jaw=16)
CROUCHED = pose(STAND, at=(0, -0.55, -0.15), hips=(35,), spine=(22,),
                chest=(16,), skull=(-30,), arm=(75, 14, 30, 80), splay=0.3)


def flinch(base, seconds=0.6, **jolt):
    """A sharp jolt added to a pose, and a slower recovery."""
    hit = offset(base, **jolt)
    easing = {name: 0.3 * base.get(name, 0) + 0.7 * value
              for name, value in hit.items()}
    return keyed(seconds, {0: base, 0.16: hit, 0.45: easing, 1: base}, rate=20)


def stagger(base, **jolt):
    """A heavy blow that costs a step backward."""
    hit = offset(base, at=(0, -0.03, -0.16), foot_l=(0, 0.2, -0.05), jaw=22,
                 **jolt)
    caught = offset(base, at=(0, -0.14, -0.26), spine=(12,), arm=(20, 24),
                    foot_l=(0, 0, -0.55))
    return keyed(0.95, {0: base, 0.13: hit, 0.45: caught,
                        0.75: offset(base, foot_l=(0, 0.1, -0.2)), 1: base})


def leg_lost():
    """Toppling on to the belly, from where it crawls."""
    return keyed(1.1, {
        0: STAND,
        0.2: pose(STAND, at=(0.05, -0.1, 0), hips=(15, 0, -14), jaw=25,
                  arm=(70, 60, 30), loose=0.5, leg_l=(-40, 10, 70)),
        0.52: pose(PRONE, spine=(0,), chest=(0,), leg=(-20, 12, 50)),
        0.7: pose(PRONE, spine=(-4,), chest=(-4,), skull=(0,)), 1: PRONE})


def fall(base, seconds, keys, landing, rest):
    """A death: `keys`, a landing at that time, a bounce, and stillness."""
    bounced = offset(rest, skull=(14,), leg=(10, 0, 16), arm=(0, -8, 20))
    return keyed(seconds, {0: base, **keys, landing: rest,
                           landing + 0.08: bounced, landing + 0.2: rest,
                           1: rest})


def fall_back(base=STAND, seconds=1.5):
    """Rocked on to the heels and felled like a tree."""
    return fall(base, seconds, {
        0.12: offset(base, chest=(-24,), skull=(-25,), arm=(35, 30), jaw=25),
        0.36: pose(at=(0, -0.25, -0.36), hips=(-38,), chest=(-5,), skull=(16,),
                   arm=(80, 35, 25), loose=0.5, leg_l=(10, 8, 40),
                   leg_r=(-10, 5, 25))}, 0.56, SUPINE)


def fall_forward(base=STAND, seconds=1.9):
    """Sinking to the knees, swaying there, and dropping on the face."""
    return fall(base, seconds, {
        0.1: offset(base, chest=(-20,), skull=(-22,), arm=(10, 26), jaw=24),
        0.3: KNEELING, 0.46: offset(KNEELING, spine=(8, 0, 6), skull=(16,))},
        0.68, FACE_DOWN)


def _spin_down():
    return fall(STAND, 1.6, {
        0.14: offset(STAND, hips=(0, 35), chest=(-16, 28), arm=(10, 55)),
        0.38: pose(at=(0.15, -0.3, -0.2), hips=(24, 125), chest=(0, 20),
                   arm=(20, 70, 20), loose=0.8, leg_l=(40, 5, 70),
                   leg_r=(10, 10, 40))},
        0.6, pose(FACE_DOWN, at=(0.25, -1.1, -0.5), hips=(90, 165)))


def _crumple():
    seated = pose(at=(0, -0.9, -0.4), hips=(-18,), spine=(22,), chest=(18,),
                  skull=(24, 0, 18), arm=(20, 20, 20), foot=(0.2, 0, 0.4, -40))
    return fall(STAND, 1.9, {
        0.14: offset(STAND, spine=(22,), at=(0, -0.08, -0.12),
                     arm=(20, 0, 70, 0, 0, 50)),
        0.34: seated, 0.48: offset(seated, skull=(10,))},
        0.7, pose(mirrored(SUPINE), at=(0, -1.1, -0.45)))


def _blown_back(distance, yaw):
    flying = pose(at=(0, 0.05, -0.55 * distance), hips=(-55, yaw / 2),
                  spine=(16,), chest=(14,), skull=(20,), jaw=25, loose=1,
                  arm=(95, 35, 20), leg_l=(30, 14, 35), leg_r=(10, 10, 50))
    rest = pose(SUPINE, at=(0, -1.1, -distance), hips=(-90, yaw),
                arm=(-6, 115, 14, -85))
    return fall(STAND, 1.4, {
        0.07: offset(STAND, at=(0, 0, -0.2), spine=(24,), arm=(50, 20)),
        0.24: flying}, 0.45, rest)


def _somersault():
    tucked = pose(loose=1, arm=(60, 60, 30), leg=(45, 14, 70), jaw=25)
    return fall(STAND, 1.5, {
        0.14: pose(tucked, at=(0, 0.2, -0.55), hips=(-70,)),
        0.32: pose(tucked, at=(0, 0.1, -1.3), hips=(-185,))},
        0.5, pose(FACE_DOWN, at=(0, -1.1, -1.9), hips=(-270,)))


def shake(base=STAND):
    """Stiff and juddering with current."""
    def pose_at(t):
        fast, odd = wave(t, 5), wave(t, 4, 0.2)
        return offset(base, at=(0.02 * odd, 0.012 * fast), jaw=20 + 8 * fast,
                      chest=(-14 + 6 * fast, 8 * odd), spine=(-6, 0, 4 * fast),
                      skull=(10 * odd, 14 * fast), arm_l=(14 * fast, 45, 30),
                      arm_r=(14 * odd, 45 + 10 * fast, 30))
    return Clip(0.5, pose_at, loops=True, rate=40)


def _roll():
    def pose_at(t):
        return pose(at=(0, -0.62, 0), hips=(40 + 360 * t,), spine=(35,),
                    chest=(35,), skull=(30,), loose=1, leg=(115, 12, 130),
                    arm=(60, 10, 100))
    return Clip(0.8, pose_at, loops=True, travel=2.6, rate=24)


def _feeding():
    low = pose(CROUCHED, skull=(10,), arm=(85, 5, 15, 80))
    return keyed(1.4, {
        0: low, 0.25: offset(low, chest=(12,), jaw=25),
        0.5: pose(CROUCHED, chest=(0,), skull=(-25, 20), jaw=-10,
                  arm=(60, 5, 105, 0, 0, 30)),
        0.75: offset(low, skull=(-15, -15), jaw=15), 1: low}, loops=True)


def _entrances():
    on_back = pose(SUPINE, at=(0, -1.1, -0.3))
    on_face = pose(FACE_DOWN, at=(0, -1.1, -0.3))
    sitting = pose(at=(0, -0.92, -0.3), hips=(-10,), spine=(14,), jaw=20,
                   arm=(95, 8, 10, 85, 25), foot=(0.1, 0, 0.45, -30))
    clawing = pose(at=(0, -2.0, 0), arm_l=(172, 8, 14), arm_r=(20, 0, 100),
                   foot=(0, -2, 0))
    heaving = pose(at=(0, -1.25, -0.1), spine=(18,), chest=(14,), jaw=26,
                   skull=(-35,), foot=(0, -1.2, 0), reach=1, splay=0.8,
                   hand=(0.25, -0.05, 0.3))
    dormant = pose(STAND, chest=(20,), skull=(26, 0, 14), arm=(30, 2, 6))
    return {
        "Come0": breathing(on_back, amount=0.25),
        "Come1": breathing(on_face, amount=0.25),
        "Come2": breathing(clawing, 1.2), "Come3": _feeding(),
        "Come4": breathing(dormant, 3),
        "WakeUp0": keyed(2, {0: on_back, 0.3: sitting,
                             0.42: offset(sitting, skull=(0, 0, 25)),
                             0.7: CROUCHED, 1: STAND}),
        "WakeUp1": keyed(2, {0: on_face, 0.3: PRONE, 0.4: pose(PRONE, jaw=25),
                             0.7: CROUCHED, 1: STAND}),
        "WakeUp2": keyed(2.2, {0: clawing, 0.3: heaving,
                               0.48: offset(heaving, skull=(0, 25, 10)),
                               0.75: CROUCHED, 1: STAND})}


def head_hit(base=STAND, seconds=0.6):
    """The head snapped back."""
    return flinch(base, seconds, at=(0, 0, -0.07), chest=(-18,), neck=(-16,),
                  skull=(-26, 14), jaw=24, arm=(22, 18, 20))


def falling_clips():
    """A walker's hurts, deaths and entrances."""
    left_arm = {"chest": (-8, 36, -6), "spine": (0, 14),
                "skull": (0, -24, -14),
                "arm_l": (-55, 35, 15), "arm_r": (25, 0, 30), "jaw": 18}
    return {
        "Hurt0": head_hit(), "Hurt1": flinch(STAND, **left_arm),
        "Hurt2": flinch(mirrored(STAND), **left_arm).mirrored(),
        "Hurt3": leg_lost(),
        "Hurt4": stagger(STAND, spine=(28,), chest=(18,), arm=(60, 10)),
        "Hurt5": stagger(STAND, spine=(-20,), chest=(-22,), arm=(70, 55)),
        "Hurt6": stagger(STAND, spine=(-8, -24), chest=(-12, -30, 12),
                         arm=(20, 60)),
        "Dead0": fall_back(), "Dead1": fall_forward(), "Dead2": _spin_down(),
        "Dead3": _crumple(), "Dead4": _blown_back(1.7, 0),
        "Dead5": _somersault(), "Dead6": _blown_back(1.3, 55),
        "Shake": shake(), "Roll": _roll(), **_entrances()}
