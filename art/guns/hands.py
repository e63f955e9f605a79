"""The hero's hands: fingerless gloves and sheepskin sleeves, in cm."""

from mathutils import Vector

from common.colour import shade
from guns.kit import BRASS

SKIN = "#e3a177"
GLOVE = "#4d4144"
PAD = "#96592c"
SLEEVE = "#8a5028"
CUFF = "#e2d2ae"

ARM_LENGTH = 62  # long enough that its end never comes into view


def _finger(part, path, radius=1.08):
    """Add a finger along four points: gloved at the root, bare at the tip."""
    root, knuckle, joint, tip = map(Vector, path)
    hem = knuckle.lerp(joint, 0.35)
    part.tube([root, knuckle, hem], radius * 1.16, GLOVE)
    part.tube([knuckle.lerp(hem, 0.5), joint, joint.lerp(tip, 0.8), tip],
              [radius * k for k in (0.9, 1.02, 0.9, 0.45)], SKIN)


def _forearm(part, wrist, towards):
    """Add the glove's strap, a bare wrist and the rolled, creased sleeve."""
    axis = Vector(towards).normalized()
    part.lathe([(2.6, -2), (2.85, 0.5), (3.15, 2.6)], GLOVE, wrist, axis, 10)
    part.lathe([(3.15, 0.4), (3.3, 1.8)], PAD, wrist, axis, 10)
    up = Vector((0, 1, 0))
    up = (up - up.project(axis)).normalized()
    part.lathe([(0.75, 3), (0.7, 3.4), (0, 3.6)], BRASS,
               Vector(wrist) + axis * 1.1, up, 6)
    part.lathe([(2.6, 2), (3.1, 7)], SKIN, wrist, axis, 10)
    part.lathe([(3, 5.6), (4.1, 5.9), (4.5, 7.6), (4, 9.6)], CUFF, wrist, axis,
               10)
    folds = ((3.8, 9), (4.7, 12), (4.3, 14.5), (5.2, 18), (4.8, 21), (5.6, 26),
             (6, ARM_LENGTH))

    def creased(point):
        along = (point - Vector(wrist)).dot(axis)
        index = min(range(len(folds)), key=lambda i: abs(folds[i][1] - along))
        return shade(SLEEVE, 1.15 if index % 2 else 0.6)

    part.lathe(folds, creased, wrist, axis, 10)


def fist(part):
    """Add a right hand round an upright grip, one finger on the trigger."""
    part.sphere((2, 0, -1.2), (2, 4.7, 4.5), GLOVE, sides=8)
    part.sphere((0.5, -0.2, -3.9), (3, 4, 2.3), GLOVE, sides=8)
    part.box((3.7, 0.2, 0), (0.9, 6, 2.4), PAD, bevel=0.3)
    _finger(part, [(2.6, 3.3, 1), (2.6, 3.3, 4.4), (1, 2.9, 6.4),
                   (-1, 2.8, 6)])
    for y in (1.15, -1, -3.15):
        _finger(part, [(2.7, y, 0.6), (1.7, y, 3.6), (-1.7, y, 3.5),
                       (-2.8, y, 0.4)])
    _finger(part, [(0.4, 1.6, -4.6), (-2.1, 3.5, -3), (-2.8, 3.8, 0),
                   (-2.6, 3.3, 2.8)], 1.2)
    _forearm(part, (1.4, -1, -6), (0.35, -0.6, -1))


def cradle(part):
    """Add a left hand, palm up, under a fore-end that runs along z."""
    part.sphere((-0.8, -3.9, 0), (4.1, 2, 4.7), GLOVE, sides=8)
    part.sphere((-3, -2.7, -1.8), (2.1, 2.7, 3.5), GLOVE, sides=8)
    for index in range(4):
        z = 4.2 - index * 2.2
        _finger(part, [(0.6, -4, z - 1), (3.3, -2.9, z), (4, 0.4, z + 0.6),
                       (2.9, 3, z + 0.8)])
    _finger(part, [(-3.4, -2.6, -1.6), (-4, -0.3, 0.8), (-3.8, 1.2, 3.4),
                   (-3.2, 1.7, 6.4)], 1.25)
    _forearm(part, (-3, -5, -4.2), (-0.62, -0.62, -0.75))


def open_hand(part):
    """Add a right hand that holds a ball at the origin."""
    part.sphere((1.4, -3.4, -4.6), (4.3, 4.4, 2), GLOVE, sides=8)
    part.box((1.4, -1.8, -6.2), (6, 2.2, 0.9), PAD, bevel=0.3)
    for index in range(4):
        x = index * 2.2 - 1.9
        drop = abs(index - 1.2) * 0.6
        _finger(part, [(x, -1.6, -4.9), (x * 1.15, 1.6 - drop, -5.4),
                       (x * 1.25, 4.4 - drop, -4), (x * 1.2, 6 - drop, -1.6)])
    _finger(part, [(-1, -5, -4.4), (-4.2, -3.6, -3.4), (-5.8, -1.6, -1.6),
                   (-6, 0.6, 0.4)], 1.25)
    _forearm(part, (2, -7.4, -5.2), (-0.75, -1, -0.1))
