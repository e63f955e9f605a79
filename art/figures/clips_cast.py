"""The clips of each two-legged figure, built from the walkers' own."""

from figures import clips_falls as falls
from figures import clips_walker as moves
from figures.clips_walker import STAND, breathing, gait
from figures.posing import Clip, footfall, keyed, mirrored, offset, pose, wave

OVERHEAD = pose(spine=(-2,), chest=(-4,), skull=(0,),
                arm=(168, 14, 24, 0, -30))


def walker():
    """Everything that a walker does."""
    return {**moves.walking_clips(), **falls.falling_clips()}


def spitter():
    """A walker that keeps its legs and attacks from afar."""
    clips = {**walker(), "Attack0": moves.spit(), "Hurt3": falls.head_hit()}
    for name in ("Idle1", "Walk3", "Attack1", "Attack2", "Attack3"):
        del clips[name]
    return clips


def _heave(start, end, seconds, blow):
    """Both arms swung from behind the head to the ground in front."""
    back = pose(start, OVERHEAD, at=(0, -0.04, -0.1), spine=(-14,),
                chest=(-16,), arm=(178, 10, 55), jaw=20)
    through = pose(end, at=(0, -0.18, 0.18), spine=(24,), chest=(18,),
                   skull=(-36,), jaw=26, arm=(88, -4, 8),
                   foot_l=(0.08, 0, 0.36))
    return keyed(seconds, {
        0: start, blow * 0.55: back, blow * 0.8: offset(back, chest=(-5,)),
        blow + 0.04: through, blow + 0.2: offset(through, arm=(-28,)), 1: end},
        blow=blow, rate=20)


def barrel_thrower():
    """A walker who can also carry a barrel overhead and throw it."""
    carrying = pose(STAND, OVERHEAD)
    return {**walker(), "CarryIdle": breathing(carrying, amount=0.5),
            "CarryWalk": gait(carrying, 1.25, 0.66, swing=0, roll=3),
            "Throw": _heave(carrying, STAND, 1.5, 0.55)}


def popup_zombie():
    """Springs from the ground, then jeers until its time is up."""
    buried = pose(at=(0, -3.4, 0), foot=(0, -3.4, 0), arm=(170, 10))
    left = pose(at=(0.08, -0.1, 0), chest=(0, 0, -12), skull=(-6, 0, -14),
                jaw=20, arm_l=(20, 120, 50, 0, 0, -80),
                arm_r=(20, 70, 90, 0, 0, -80), foot_l=(0.1,),
                foot_r=(0.15, 0.2, 0.1))
    dance = {0.17 + 0.83 * i / 9: mirrored(left) if i % 2 else left
             for i in range(9)}
    jeer = keyed(3.2, {0: buried, 0.09: pose(
        at=(0, 0.4, 0), foot=(0.15, 0.55, 0), arm=(150, 40), jaw=25), **dance,
        1: mirrored(left)})
    return {"Idle0": jeer, "Idle1": jeer, "Dead0": falls.fall_back(left, 1.0)}


def crawler():
    """Scuttles on hands and feet, belly to whatever it clings to."""
    low = pose(at=(0, -0.55, -0.35), hips=(88,), spine=(4,), chest=(-10,),
               neck=(-35,), skull=(-42,), reach=1, splay=0.9,
               hand=(0.3, -0.05, 0.5), foot=(0.4, 0, -0.6, 20))

    def scuttle(t):
        side = wave(t, 1, 0.25)
        return offset(
            low, hand_l=footfall(t, 0.5, 0.16, 0.55),
            hand_r=footfall(t + 0.5, 0.5, 0.16, 0.55),
            foot_l=footfall(t + 0.55, 0.5, 0.14, 0.55),
            foot_r=footfall(t + 0.05, 0.5, 0.14, 0.55),
            at=(0, 0.02 * wave(t, 2)), hips=(0, 9 * side),
            chest=(0, 0, 14 * side), skull=(0, 0, 14 * wave(t)), jaw=8 * side)
    reared = pose(low, at=(0, -0.45, -0.45), hips=(40,), neck=(-15,),
                  skull=(-15,), jaw=28, hand=(0.45, 1.35, 0.1, -60))
    pounced = pose(low, at=(0, -0.42, 0), hips=(70,), jaw=30,
                   hand=(-0.05, 0.5, 1.25))
    sprawled = pose(falls.FACE_DOWN, at=(0, -1.1, -0.2), leg=(5, 35, 50))
    flipped = pose(at=(0, -1.1, 0.1), hips=(-90,), loose=1, jaw=20,
                   skull=(10, 30), arm=(50, 30, 100, 60, 40),
                   leg=(70, 25, 110))
    hiss = pose(low, hips=(70,), skull=(-30, 0, 40), jaw=30)
    return {
        "Idle0": breathing(low, 1.6), "Come0": breathing(low, 1.6),
        "Walk0": Clip(0.8, scuttle, True, 0.5 / 0.55, rate=24),
        "Run0": Clip(0.4, scuttle, True, 0.5 / 0.55, rate=40),
        "Attack0": keyed(1.3, {0: low, 0.3: reared, 0.45: reared,
                               0.56: pounced,
                               0.75: offset(low, at=(0, 0, 0.2)), 1: low},
                         blow=0.55, rate=20),
        "Provoke0": keyed(1.4, {0: low, 0.3: hiss, 0.7: mirrored(hiss),
                                1: low}),
        "Hurt0": falls.head_hit(low), "Shake": falls.shake(low),
        "Dead0": falls.fall(low, 1.3, {0.2: reared}, 0.55, flipped),
        "Dead1": falls.fall(low, 1.3, {0.2: hiss}, 0.5, sprawled)}


def _clown(base):
    laugh = pose(base, spine=(-12,), chest=(-12,), skull=(-8,), jaw=28,
                 arm_l=(20, 25, 95, 0, 0, 60), arm_r=(85, 10, 10))
    giggles = {0.2 + 0.1 * i: offset(laugh, chest=(12 * (i % 2),),
                                     at=(0, -0.04 * (i % 2)),
                                     jaw=-25 * (i % 2))
               for i in range(7)}
    groping = pose(base, at=(0.06, -0.14, 0), chest=(0, 15, 12),
                   skull=(15, 0, 28), arm_l=(140, 30, 85), arm_r=(110, 45, 60))
    return {
        "Idle0": breathing(base, 1.5, 1.5),
        "Walk0": gait(base, 1.0, 0.66, 0.2, swing=30, roll=8),
        "Run0": gait(pose(base, arm=(15, 35, 70)), 0.66, 0.85, 0.42, 0.38,
                     swing=55, roll=8, bounce=0.05),
        "Attack0": moves.swipe(base, 1.2),
        "Provoke0": keyed(1.6, {0: base, **giggles, 1: base}, rate=20),
        "Hurt0": falls.stagger(base, spine=(-18,), chest=(-20,), arm=(70, 50)),
        "GetHead": keyed(2.2, {
            0: base, 0.08: offset(base, chest=(-25,), arm=(40, 60)),
            0.25: groping, 0.42: mirrored(groping), 0.58: groping,
            0.74: pose(base, arm=(165, 15, 70)),
            0.85: pose(base, at=(0, -0.22, 0), arm=(130, 25, 110)), 1: base}),
        "Shake": falls.shake(base)}


def clown_j():
    """Capers about, throws knives, and bowls his ball from overhead."""
    base = pose(at=(0, -0.06, 0), skull=(0, 0, 10), arm=(15, 15, 60, 10),
                foot=(0.1,), splay=0.3)
    holding = pose(base, OVERHEAD)
    return {
        **_clown(base), "Dead0": falls.fall_back(base, 2),
        "SkillPre": keyed(0.9, {
            0: base, 0.45: pose(falls.CROUCHED, foot=(0.1,)), 1: holding}),
        "SkillMiddle": gait(holding, 0.66, 0.85, 0.36, 0.38, swing=0),
        "SkillEnd": _heave(holding, base, 1.4, 0.2)}


def clown_k():
    """Stalks on tiptoe, and throws with one hand or with both."""
    base = pose(STAND, at=(0, -0.1, 0), skull=(-16, 0, 20), splay=0.3,
                arm_l=(20, 35, 75, 40), arm_r=(35, 25, 85, 40))
    return {**_clown(base), "Attack1": _heave(base, base, 1.3, 0.55),
            "Dead0": falls.fall_forward(base, 2.3)}


def strongman():
    """Stamps after the player, flexes, and brings the mallet down."""
    base = pose(at=(0, -0.07, 0), spine=(6,), chest=(6,), skull=(-10,),
                arm_l=(10, 8, 40, 20), arm_r=(14, 8, 50), splay=0.15,
                foot_l=(0.1, 0, 0.08), foot_r=(0.1, 0, -0.08))
    flexed = pose(base, at=(0, -0.14, 0), spine=(-4,), chest=(-8,), jaw=20,
                  skull=(4,), arm_l=(0, 78, 100, 0, 30, -90),
                  arm_r=(10, 80, 25, 0, 0, -80))
    landed = pose(falls.CROUCHED, foot=(0.14,))
    flex = keyed(2, {0: base, 0.25: flexed,
                     0.5: offset(flexed, chest=(0, 14), skull=(0, 25)),
                     0.75: offset(flexed, chest=(0, -14), skull=(0, -25)),
                     1: base})
    hurts = {f"Hurt{i}": falls.stagger(base, spine=(bow, yaw),
                                       chest=(bow, yaw),
                                       arm=(40, 30))
             for i, (bow, yaw) in enumerate(((-16, 0), (-6, 20), (14, -16)))}
    return {
        "Idle0": breathing(base), **hurts,
        "Walk0": gait(base, 1.3, 0.7, 0.16, swing=22, bounce=0.03),
        "Run0": gait(offset(base, hips=(12,), skull=(-10,)), 0.85, 0.85, 0.26,
                     0.42, swing=38, bounce=0.04),
        "Attack0": _heave(base, base, 1.9, 0.55),
        "Attack1": moves.swipe(base, 1.7), "Provoke0": flex,
        "Provoke1": moves.roar(base), "Shake": falls.shake(base),
        "Come0": keyed(3, {0: landed, 0.2: offset(landed, skull=(25,)),
                           0.42: flexed, 0.6: offset(flexed, skull=(-14, 20)),
                           0.78: offset(flexed, skull=(-14, -20)), 1: base}),
        "Dead0": falls.fall_forward(base, 2.8)}


def hostage():
    """Cowers and waves for help."""
    cower = pose(at=(0, -0.2, -0.05), hips=(14,), spine=(8,), skull=(-14,),
                 arm=(32, 10, 128, 0, 0, 22), foot=(0.05,), splay=-0.25)
    waving = pose(at=(0, -0.02, 0), chest=(0, 0, 6), skull=(-5, 0, -8), jaw=5,
                  arm_l=(0, 150, 15, 0, 0, -80), arm_r=(20, 10, 120, 0, 0, 35),
                  foot=(0.05,))
    wide = offset(waving, arm_l=(0, -40), chest=(0, 0, -8))
    return {
        "Idle0": keyed(4, {
            0: cower, 0.14: offset(cower, skull=(0, 40), chest=(0, 15)),
            0.3: offset(cower, skull=(0, -40), chest=(0, -15)), 0.42: cower,
            0.52: waving, 0.6: wide, 0.68: waving, 0.76: wide, 0.84: waving,
            1: cower}, loops=True),
        "Hurt0": falls.head_hit(cower), "Dead0": falls.fall_forward(cower)}


def hero():
    """Stands for the menus, and aims for the pictures."""
    proud = pose(at=(0.03, -0.015, 0), hips=(0, -10, 3), chest=(-5, 4, -4),
                 skull=(2, 8, 2), arm_r=(22, 20, 128, 0, 0, -28),
                 arm_l=(-22, 36, 85, 0, 0, 78), foot_l=(0.1, 0, -0.03),
                 foot_r=(0.14, 0, 0.12))
    aiming = pose(at=(0, -0.08, 0), hips=(0, 25), chest=(3, 22),
                  skull=(3, -42),
                  arm_r=(88, 44, 5), arm_l=(-10, 22, 60),
                  foot_l=(0.16, 0, -0.22), foot_r=(0.1, 0, 0.28))
    left = offset(proud, chest=(0, 12), skull=(-4, 38))
    right = offset(proud, chest=(0, -16), skull=(-4, -52))
    levelled = pose(proud, chest=(-2, 14, -2), skull=(6, -22, -4),
                    arm_r=(62, 34, 48))
    rolled = offset(levelled, arm_r=(0, 0, 18, 150, 30))
    return {"Idle0": breathing(proud, 4, 0.45),
            "LeftAndRightLook": keyed(2.8, {
                0: proud, 0.2: left, 0.38: left, 0.62: right, 0.8: right,
                1: proud}),
            "RotateGun": keyed(2.2, {
                0: proud, 0.22: levelled, 0.42: rolled, 0.56: rolled,
                0.76: levelled, 1: proud}),
            "Aim": breathing(aiming, 3, 0.2)}
