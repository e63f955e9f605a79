"""How the dead stand, walk, strike and crawl."""

from figures.posing import Clip, footfall, keyed, mirrored, offset, pose, wave

STAND = pose(at=(0, -0.05, 0), hips=(4, 0, 2), spine=(8,), chest=(12, 0, -7),
             neck=(8,), skull=(-28, 0, 12), arm_l=(34, 15, 44, 60, 15),
             arm_r=(22, 15, 28, 50, 15), foot_l=(0.06, 0, 0.1),
             foot_r=(0.06, 0, -0.1))
PRONE = pose(at=(0, -1, -0.3), hips=(84,), spine=(-16,), chest=(-20,),
             neck=(-22,), skull=(-26,), loose=1, leg_l=(-6, 10, 25),
             leg_r=(-4, 14, 8), reach=1, hand=(0.14, -0.05, 0.5), splay=0.8)
REACHING = pose(arm_l=(100, 4, 14, 85, 20), arm_r=(88, 6, 24, 85, 28))
LOPSIDED = pose(chest=(10, 8, 13), skull=(-26, -8, -22),
                arm_l=(104, 2, 18, 85, 22), arm_r=(22, 2, 10, 20, 10))
GROPING = pose(spine=(14,), chest=(12,), skull=(-36, 0, 6),
               arm=(52, 26, 62, 70, 20))


def breathing(base, seconds=2.4, amount=1.0):
    """A pose that sways and breathes on the spot."""
    def pose_at(t):
        slow, late = amount * wave(t), amount * wave(t, 1, -0.15)
        quick = amount * wave(t, 2)
        return offset(base, at=(0.025 * slow, 0.008 * quick, 0),
                      chest=(2.5 * quick, 4 * late, 3 * late),
                      skull=(-3 * quick, 9 * slow, 6 * late), jaw=5 * quick,
                      arm_l=(6 * late, 2 * quick),
                      arm_r=(-6 * late, 2 * quick),
                      tail=(0, 25 * wave(t, 4)))
    return Clip(seconds, pose_at, loops=True, rate=10)


def gait(base, seconds, stride, lift=0.1, duty=0.6, limp=0.0, swing=8,
         roll=5, bounce=0.02):
    """A two-legged cycle; `limp` drags the right foot and dips on it."""
    def pose_at(t):
        step, late = wave(t, 1, 0.25), wave(t, 1, 0.12)
        sway, beat = wave(t, 1, -0.05), wave(t, 2, -0.35 + 0.5 * (duty < 0.5))
        moving = pose(base, foot_l=footfall(t, stride, lift, duty),
                      foot_r=footfall(t + 0.5, stride, lift * (1 - limp),
                                      duty))
        return offset(
            moving, foot=(0.02,),
            at=(0.007 * roll * sway,
                bounce * beat + 0.03 * limp * (sway - 1) - 0.05 * stride, 0),
            hips=(0, -9 * step, roll * sway * 0.6),
            chest=(3 * beat - 6 * limp * sway, 14 * late, -roll * 1.4 * sway),
            skull=(5 * wave(t, 2, 0.45), -6 * late, roll * wave(t, 1, -0.2)),
            jaw=6 * wave(t, 2), arm_l=(-swing * late, 0, 5 * beat),
            arm_r=(swing * late, 0, 5 * beat))
    return Clip(seconds, pose_at, loops=True, travel=stride / duty,
                rate=16 if seconds > 1 else 24)


def drag():
    """Hauling along on the belly, hand over hand."""
    def pose_at(t):
        pull = wave(t, 1, 0.25)
        moving = pose(PRONE, hand_l=footfall(t, 0.42, 0.16, 0.6),
                      hand_r=footfall(t + 0.5, 0.42, 0.16, 0.6))
        return offset(moving, hand=(0.14, -0.05, 0.52), hips=(0, 6 * pull),
                      chest=(4 * wave(t, 2), -10 * pull, 8 * pull),
                      skull=(0, 8 * pull, -6 * pull), jaw=8 * wave(t, 2),
                      leg_l=(0, 0, 18 * pull), leg_r=(0, 6 * pull))
    return Clip(1.2, pose_at, loops=True, travel=0.7)


def swipe(base=STAND, seconds=1.4):
    """The right arm drawn high and held, then raked down and across."""
    wound_up = pose(base, at=(-0.04, -0.03, -0.1), spine=(-6, -14),
                    chest=(-8, -26, -8), skull=(4, 34), jaw=16,
                    arm_r=(150, 38, 65, 30), arm_l=(60, 20, 40, 70))
    struck = pose(base, at=(0.03, -0.14, 0.24), spine=(16, 14),
                  chest=(14, 26, 6), skull=(-30, -30), jaw=22,
                  arm_r=(98, -12, 8, 30, 20), arm_l=(-10, 24, 40),
                  foot_l=(0.06, 0, 0.4))
    return keyed(seconds, {
        0: base, 0.3: wound_up,
        0.45: offset(wound_up, arm_r=(14,), chest=(-4, -6), foot_l=(0, 0.1)),
        0.56: struck, 0.7: offset(struck, arm_r=(-55, -14, 20), chest=(6, 8)),
        1: base}, blow=0.55, rate=20)


def bite():
    """Rearing back with the jaws wide, then lunging head first."""
    reared = pose(STAND, at=(0, -0.04, -0.14), spine=(-12,), chest=(-14,),
                  skull=(-12,), jaw=28, arm=(40, 50, 60, 60))
    lunged = pose(STAND, at=(0, -0.14, 0.32), spine=(20,), chest=(14,),
                  neck=(10,), skull=(-42,), jaw=30, arm=(-20, 32, 40, 40),
                  foot_l=(0.06, 0, 0.48))
    return keyed(1.4, {
        0: STAND, 0.3: reared, 0.44: offset(reared, foot_l=(0, 0.12)),
        0.55: lunged, 0.62: pose(lunged, jaw=-12),
        0.74: offset(lunged, skull=(8, 20, 16), jaw=-40), 1: STAND},
        blow=0.55, rate=20)


def ground_swipe():
    """Pushing up from the belly to claw."""
    reared = pose(PRONE, spine=(-34,), chest=(-30, -15), skull=(-4,), jaw=25,
                  hand_r=(0.25, 1.0, 0.15), hand_l=(0.1, -0.05, 0.35))
    return keyed(1.3, {
        0: PRONE, 0.35: reared, 0.45: reared,
        0.56: pose(reared, chest=(-18, 18), hand_r=(-0.1, 0.5, 0.95)),
        0.75: pose(PRONE, hand_r=(0, 0, 0.75)), 1: PRONE}, blow=0.55)


def roar(base=STAND, seconds=1.8):
    """Gathering itself, then howling with the arms flung wide."""
    howl = pose(base, at=(0, -0.1, 0.04), spine=(-8,), chest=(-14,),
                skull=(4,), jaw=30, arm=(35, 72, 70, 20, 0, -50))
    return keyed(seconds, {
        0: base, 0.2: pose(base, at=(0, -0.16, -0.05), spine=(22,),
                           chest=(20,),
                           arm=(45, 0, 100, 30)),
        0.38: howl, 0.52: offset(howl, skull=(0, 20, 8)),
        0.66: offset(howl, skull=(0, -20, -8)), 0.8: howl, 1: base})


def chest_beat(base=STAND):
    """Drumming on the chest."""
    left = pose(base, spine=(-6,), chest=(-10, 8), skull=(0,), jaw=24,
                arm_l=(42, 22, 118, 0, 0, 62), arm_r=(45, 55, 75, 0, 0, 10))
    beats = {0.2 + 0.12 * i: mirrored(left) if i % 2 else left
             for i in range(6)}
    feet = {name: base[name] for name in ("foot_l", "foot_r")}
    return keyed(1.8, {0: base, **{t: pose(p, feet) for t, p in beats.items()},
                       1: base})


def spit():
    """Heaving up a mouthful and hurling it."""
    full = pose(STAND, at=(0, -0.03, -0.12), spine=(-16,), chest=(-20,),
                skull=(-22,), jaw=-14, arm=(-15, 45, 70, 40))
    spat = pose(STAND, at=(0, -0.15, 0.16), spine=(24,), chest=(16,),
                skull=(-46,), jaw=32, arm=(-35, 35, 30, 40))
    return keyed(1.6, {
        0: STAND, 0.15: pose(STAND, spine=(24,), arm=(35, 5, 90, 0, 0, 50)),
        0.38: full, 0.48: offset(full, chest=(-6,)), 0.57: spat,
        0.72: offset(spat, skull=(10, 0, 12)), 1: STAND}, blow=0.55, rate=20)


def walking_clips():
    """The standing, moving and attacking clips of a walker."""
    charge = pose(STAND, hips=(14,), spine=(12,), skull=(-42,), jaw=16)
    running = {"lift": 0.3, "duty": 0.38, "bounce": 0.035}
    return {
        "Idle0": breathing(STAND), "Idle1": breathing(PRONE, amount=0.7),
        "Walk0": gait(pose(STAND, REACHING), 1.25, 0.66, limp=0.3),
        "Walk1": gait(pose(STAND, LOPSIDED), 1.25, 0.66, limp=0.85, swing=16),
        "Walk2": gait(pose(STAND, GROPING), 1.25, 0.66, roll=9, swing=18),
        "Walk3": drag(),
        "Run0": gait(pose(charge, arm=(118, 14, 22, 85, 15)), 0.7, 0.86,
                     swing=16, **running),
        "Run1": gait(pose(charge, arm=(25, 24, 60, 40, 15)), 0.7, 0.86,
                     swing=58, **running),
        "Attack0": swipe(mirrored(STAND)).mirrored(), "Attack1": swipe(),
        "Attack2": bite(), "Attack3": ground_swipe(),
        "Provoke0": roar(), "Provoke1": chest_beat()}
