"""The bones that every figure shares, laid out for two legs or for four."""

from dataclasses import dataclass

import numpy as np
from scipy.spatial.transform import Rotation

SIDES = {"l": 1, "r": -1}  # suffix of a bone: sign of its x


def turn(axes, *degrees):
    """The rotation matrix of turns about fixed axes, first to last."""
    angles = degrees if len(degrees) > 1 else degrees[0]
    return Rotation.from_euler(axes, angles, degrees=True).as_matrix()


def transform(offset, basis=np.eye(3)):
    """A 4 x 4 matrix from a translation and a rotation."""
    matrix = np.eye(4)
    matrix[:3, :3], matrix[:3, 3] = basis, offset
    return matrix


@dataclass
class Build:
    """A figure's proportions, in metres."""

    leg: float = 0.80  # hip to ankle
    hip: float = 0.09  # from the middle to a hip joint
    torso: float = 0.54  # hips to neck
    shoulder: float = 0.19  # from the middle to a shoulder joint
    arm: float = 0.62  # shoulder to wrist
    head: float = 1.3  # scale of the head's sculpture
    stoop: float = 0.02  # how far the neck sits in front of the chest
    clearance: float = 0  # degrees that the arms stay off a wide body
    ankle: float = 0.08
    four_legged: bool = False


class Skeleton:
    """Bones in parent-first order. A limb runs down its bone's -y axis."""

    def __init__(self, build):
        self.build = build
        self.names, self.parents, self.local, self.rest = [], {}, {}, {}
        if build.four_legged:
            self._level_spine()
        else:
            self._upright_spine()
        self._bone("jaw", "skull", np.array((0, 0.07, 0.01)) * build.head)
        for side, sign in SIDES.items():
            self._limbs(side, sign)

    def _bone(self, name, parent, offset, splay=0):
        self.names.append(name)
        self.parents[name] = parent
        self.local[name] = transform(offset, turn("z", splay))
        self.rest[name] = self.rest.get(parent, np.eye(4)) @ self.local[name]

    def _upright_spine(self):
        build = self.build
        self._bone("hips", None, (0, build.leg + build.ankle, 0))
        self._bone("spine", "hips", (0, 0.25 * build.torso, 0))
        self._bone("chest", "spine", (0, 0.33 * build.torso, 0))
        self._bone("neck", "chest", (0, 0.42 * build.torso, build.stoop))
        self._bone("skull", "neck", (0, 0.07, 0.02))

    def _level_spine(self):
        build = self.build
        half = build.torso / 2
        self._bone("hips", None, (0, build.leg + build.ankle, -half))
        self._bone("spine", "hips", (0, 0, half))
        self._bone("chest", "spine", (0, 0, half))
        self._bone("neck", "chest", (0, 0.07, 0.07))
        self._bone("skull", "neck", (0, 0.04, 0.11))
        self._bone("tail", "hips", (0, 0.06, -0.09))

    def _limbs(self, side, sign):
        build = self.build
        upright = not build.four_legged
        shoulder = (sign * build.shoulder, upright * 0.27 * build.torso, 0)
        self._bone(f"upper_arm_{side}", "chest", shoulder, sign * 42 * upright)
        self._bone(f"forearm_{side}", f"upper_arm_{side}",
                   (0, -build.arm / 2, 0))
        self._bone(f"hand_{side}", f"forearm_{side}", (0, -build.arm / 2, 0))
        splay = sign * 6 * upright
        self._bone(f"thigh_{side}", "hips", (sign * build.hip, 0, 0), splay)
        self._bone(f"shin_{side}", f"thigh_{side}", (0, -build.leg / 2, 0))
        self._bone(f"foot_{side}", f"shin_{side}", (0, -build.leg / 2, 0),
                   -splay)

    def world(self, local):
        """Every bone's matrix in figure space, from the local ones."""
        world = {None: np.eye(4)}
        for name in self.names:
            world[name] = world[self.parents[name]] @ local[name]
        return world
