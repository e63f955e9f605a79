"""Clips as key poses, and the solver that turns a pose into bone matrices.

A pose maps channels to numbers; what is left out is 0. Angles are degrees and
distances are in leg lengths, so one clip fits every build. Limb channels end
in _l or _r; without the suffix they set both sides.

  at                     the hips' offset (left, up, forward)
  hips spine chest neck skull jaw tail     (bow, turn left, tilt right)
  arm                    (raise, out, elbow, palm down, wrist, turn in)
  hand, reach            a target from the ground under the shoulder
                         (out, up, forward, pitch), and how far it holds
  foot                   a target from the ground under the hip, likewise
  leg, loose             (raise, out, knee), and how far that replaces `foot`;
                         a loose figure is also kept above the ground
  splay                  how far knees and elbows point outward
"""

from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy.interpolate import PchipInterpolator

from figures.skeleton import SIDES, turn

SIDED = ("arm", "hand", "foot", "leg")
LAG = {"neck": 0.02, "skull": 0.04, "arm_l": 0.025, "arm_r": 0.015}
FLIP = np.diag([-1.0, 1, 1])


def pose(*bases, **channels):
    """The base poses overlaid in order, then the given channels."""
    result = {}
    for base in bases:
        result.update(base)
    for name, value in channels.items():
        values = np.zeros(6)
        values[:np.size(value)] = value
        for key in [f"{name}_l", f"{name}_r"] if name in SIDED else [name]:
            result[key] = values
    return result


def offset(base, **channels):
    """A pose with amounts added to its channels."""
    return pose(base, {name: base.get(name, 0) + value
                       for name, value in pose(**channels).items()})


def mirrored(original):
    """A pose with left and right exchanged."""
    result = {}
    for name, value in original.items():
        if name[-2:] in ("_l", "_r"):
            result[name[:-1] + ("r" if name[-1] == "l" else "l")] = value
        elif name == "at":
            result[name] = value * (-1, 1, 1, 1, 1, 1)
        else:
            result[name] = value * (1, -1, -1, 1, 1, 1)
    return result


@dataclass
class Clip:
    """A pose for every normalized time."""

    seconds: float
    pose_at: Callable
    loops: bool = False
    travel: float = 0  # leg lengths of ground covered in one loop
    blow: float = None  # normalized time at which an attack lands
    rate: int = 16  # samples a second

    def mirrored(self):
        """The same clip for the other side."""
        return Clip(**{**vars(self),
                       "pose_at": lambda t: mirrored(self.pose_at(t))})


def keyed(seconds, keys, **more):
    """A clip through {time: pose}, in which head and arms trail a little."""
    curves = {
        name: PchipInterpolator(
            list(keys), [key.get(name, np.zeros(6)) for key in keys.values()])
        for name in set().union(*keys.values())}

    def pose_at(t):
        trail = np.sin(np.pi * t) / seconds
        return {name: curve(max(t - LAG.get(name, 0) * trail, 0))
                for name, curve in curves.items()}
    return Clip(seconds, pose_at, **more)


def wave(t, cycles=1, phase=0.0):
    """A sine that loops with the clip."""
    return np.sin(2 * np.pi * (t * cycles + phase))


def footfall(t, stride, lift, duty):
    """A foot's target: planted for `duty` of the cycle, then swung forward."""
    t %= 1
    if t < duty:
        return (0, 0, stride * (0.5 - t / duty), 0)
    swing = (t - duty) / (1 - duty)
    forward = 0.5 - 0.5 * np.cos(np.pi * swing)
    return (0, lift * np.sin(np.pi * swing), stride * (forward - 0.5),
            150 * lift * np.sin(2 * np.pi * swing ** 1.4))


def _unit(vector):
    return vector / (np.linalg.norm(vector) + 1e-9)


def _two_bones(root, target, span, pole, bend):
    """Figure-space rotations of a limb whose middle joint points to `pole`."""
    along = _unit(target - root)
    gap = min(np.linalg.norm(target - root) / span, 0.999)
    aside = _unit(pole - along * (pole @ along))
    hinge = np.cross(aside, along) * bend
    bases = []
    for way in (1, -1):
        up = -(along * gap + way * aside * np.sqrt(1 - gap * gap))
        bases.append(np.column_stack([hinge, up, np.cross(hinge, up)]))
    return bases


def _mix(first, second, share):
    """A rotation part of the way between two."""
    if share <= 0 or share >= 1:
        return second if share >= 1 else first
    u, _, v = np.linalg.svd(first * (1 - share) + second * share)
    return u @ np.diag([1, 1, np.linalg.det(u @ v)]) @ v


class Poser:
    """Solves poses for one skeleton; `skin` is the mesh kept above ground."""

    def __init__(self, skeleton, skin):
        self.skeleton, self.build = skeleton, skeleton.build
        self.points = np.column_stack([skin.points, np.ones(len(skin.points))])
        self.weights = skin.weights
        self.unbind = np.linalg.inv(list(skeleton.rest.values()))

    def solve(self, given):
        """Every bone's local matrix."""
        def channel(name):
            return given.get(name, np.zeros(6))
        local = {name: matrix.copy()
                 for name, matrix in self.skeleton.local.items()}
        local["hips"][:3, 3] += channel("at")[:3] * self.build.leg
        for name in local:
            if name[-2] != "_":
                bow, yaw, tilt = channel(name)[:3]
                local[name][:3, :3] = turn("zxy", tilt, bow, yaw)
        if channel("loose")[0] > 0:
            local["hips"][1, 3] += max(-0.015 - self._lowest(local), 0)
        world = self.skeleton.world(local)
        for side in SIDES:
            self._arm(local, world["chest"], side, channel)
            self._leg(local, world["hips"], side, channel)
        return local

    def _lowest(self, local):
        world = self.skeleton.world(local)
        rows = (np.array([world[name] for name in self.skeleton.names])
                @ self.unbind)[:, 1]
        heights = ((self.points @ rows.T) * self.weights).sum(axis=1)
        trunk = self.weights[:, :4].sum(axis=1) > 0.8
        return heights[trunk].min()

    def _arm(self, local, chest, side, channel):
        lift, out, elbow, roll, wrist, twist = channel(f"arm_{side}")[:6]
        free = [turn("yzx", -twist, out + self.build.clearance, -lift),
                turn("yx", -roll / 2, -elbow), turn("zy", -wrist, -roll / 2)]
        splay = channel("splay")[0]
        palm = np.eye(3) if self.build.four_legged else turn("yx", -90, -80)
        self._limb(local, chest, ("upper_arm", "forearm", "hand"), side, free,
                   channel(f"hand_{side}"), channel("reach")[0],
                   np.array((0.1 + splay, 0.6 * splay, -1)), palm)

    def _leg(self, local, hips, side, channel):
        lift, out, knee = channel(f"leg_{side}")[:3]
        free = [turn("zx", out, -lift), turn("x", knee), turn("x", 25)]
        splay = channel("splay")[0]
        flip = FLIP if side == "r" else np.eye(3)
        pole = flip @ hips[:3, 2] * (1 - min(splay, 0.9)) + (
            0.15 + splay, 0.8 * splay, 0.3)
        toes = turn("y", 0 if self.build.four_legged else 10)
        self._limb(local, hips, ("thigh", "shin", "foot"), side, free,
                   channel(f"foot_{side}"), 1 - channel("loose")[0], pole,
                   toes)

    def _limb(self, local, parent, bones, side, free, goal, hold, pole, end):
        """Blends free angles with a reach for `goal`, both as on the left."""
        names = [f"{bone}_{side}" for bone in bones]
        flip = FLIP if side == "r" else np.eye(3)
        is_leg = bones[0] == "thigh"
        home = self.skeleton.rest[names[0]][:3, 3] * (1, 0, 1)
        target = home + flip @ goal[:3] * self.build.leg
        target[1] += self.build.ankle
        upper, lower = _two_bones(
            (parent @ local[names[0]])[:3, 3], target,
            self.build.leg if is_leg else self.build.arm, flip @ pole,
            1 if is_leg else -1)
        tip = flip @ turn("x", goal[3]) @ end @ flip
        held = [parent[:3, :3].T @ upper, upper.T @ lower, lower.T @ tip]
        for name, loose, fixed in zip(names, free, held):
            local[name][:3, :3] = _mix(flip @ loose @ flip, fixed, hold)

    def sample(self, clip):
        """The clip's key times in seconds and its solved poses."""
        count = max(round(clip.seconds * clip.rate), 4) + 1
        times = np.linspace(0, 1, count)
        return times * clip.seconds, [self.solve(clip.pose_at(t))
                                      for t in times]
