"""How the dogs trot, bound, bark, leap and keel over."""

from figures import clips_falls as falls
from figures.clips_walker import breathing
from figures.posing import Clip, footfall, keyed, mirrored, offset, pose, wave

STAND = pose(at=(0, -0.1, 0), reach=1, hand=(0.02, 0, 0.03),
             foot=(0.03, 0, -0.1), neck=(-8,), skull=(8,), splay=-0.1)
LYING = offset(STAND, at=(0, -0.62, 0), hand=(0, 0, 0.6), foot=(0.25, 0, 0.3),
               neck=(25,), skull=(-15,))
BRACED = offset(STAND, at=(0, -0.08, -0.15), hips=(14,), neck=(-12,), jaw=10,
                hand=(0.08, 0, 0.1))
ON_SIDE = pose(at=(0.3, -1.1, -0.2), hips=(0, 0, -88), loose=1, jaw=16,
               neck=(10, 15), arm_l=(30, 0, 20), arm_r=(10, -18, 10),
               leg_l=(10, 0, 20), leg_r=(-20, -14, 20))


def _gait(seconds, stride, duty, phases, flex):
    def pose_at(t):
        paws = {name: footfall(t + phase, stride, 0.12 + flex / 70, duty)
                for name, phase in zip(
                    ("hand_l", "hand_r", "foot_l", "foot_r"), phases)}
        arch = flex * wave(t, 1, 0.1)
        return offset(STAND, at=(0, 0.006 * flex * wave(t, 1, 0.4) - 0.06, 0),
                      hips=(arch,), spine=(-arch,), neck=(10 - arch / 2,),
                      skull=(-8 + 3 * wave(t, 2),), jaw=8 + 6 * wave(t),
                      tail=(-20, 20 * wave(t)), **paws)
    return Clip(seconds, pose_at, True, stride / duty, rate=30)


def _leap():
    flying = pose(STAND, at=(0, 0.35, 0.6), hips=(-32,), skull=(30,), jaw=30,
                  hand=(0.05, 1.35, 1.1), foot=(0, 0.3, 0.1))
    return keyed(1.1, {
        0: STAND, 0.3: BRACED, 0.42: offset(BRACED, at=(0, -0.1, -0.08)),
        0.56: flying, 0.66: pose(flying, jaw=-12),
        0.82: offset(STAND, at=(0, -0.1, 0.2)), 1: STAND}, blow=0.55, rate=24)


def _bark():
    loud = offset(BRACED, at=(0, 0.04, 0.16), neck=(-10,), jaw=22)
    return keyed(1, {0: STAND, 0.15: BRACED, 0.28: loud, 0.4: BRACED,
                     0.52: loud, 0.64: BRACED, 0.76: loud, 1: STAND}, rate=24)


def _keel_over(rest, thrown=0.0):
    reared = offset(STAND, at=(0, 0.1 + thrown / 3, -thrown / 2), hips=(-25,),
                    hand=(0, 0.5), jaw=25)
    return falls.fall(STAND, 1.1, {0.18: reared}, 0.5,
                      offset(rest, at=(0, 0, -thrown)))


RUN = _gait(0.46, 1.05, 0.32, (0, 0.12, 0.5, 0.62), 11)


def bad_dog():
    """The walkers' clips, on four legs."""
    clips = {"Idle0": breathing(BRACED, 1.4),
             "Walk0": _gait(0.6, 0.75, 0.55, (0, 0.5, 0.5, 0), 1), "Run0": RUN,
             "Attack0": _leap(), "Provoke0": _bark(),
             "Shake": falls.shake(STAND), "Come0": breathing(LYING),
             "WakeUp0": keyed(0.8, {0: LYING, 0.6: BRACED, 1: STAND})}
    for i in range(7):
        side = (0, 1, -1)[i % 3]
        clips[f"Hurt{i}"] = falls.flinch(
            STAND, 0.5, at=(0, -0.08, -0.1 - 0.04 * i), spine=(-6, 14 * side),
            neck=(-22, 25 * side), jaw=24)
        clips[f"Dead{i}"] = _keel_over(
            mirrored(ON_SIDE) if i % 2 else ON_SIDE, 0.3 * i)
    return clips


def good_dog():
    """Jumps out of his crate, runs, and barks."""
    hop = offset(STAND, at=(0, 0.7, 0), hips=(-18,), hand=(0, 1.1, 0.2),
                 foot=(0, 0.75, -0.2), jaw=20)
    return {"Idle": breathing(STAND, 1.2), "Run": RUN, "Attack": _leap(),
            "Provaction": _bark(), "Dead": _keel_over(ON_SIDE),
            "Come": keyed(1, {0: LYING, 0.35: hop, 0.65: BRACED, 1: STAND})}
