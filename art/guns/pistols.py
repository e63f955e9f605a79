"""Guns held in the fist."""

from guns.kit import (BLACK, BRASS, DARK, OLIVE, ORANGE, RED, SIGHT_RED,
                      SILVER, STEEL, TAN, WOOD, Gun)


def mk23():
    """A big service pistol with a lamp under its barrel."""
    gun = Gun("slide", (0, 5.4, 23), (1.5, 6.5, 6), well=(0, -9, -2))
    body, slide = gun.body, gun.action
    body.grip(TAN, TAN)
    body.slab([(-5.6, 2.6), (-2, 1.2), (17, 1.6), (17.5, 3.8), (-4.6, 3.8)],
              3.3, TAN)
    body.slab([(-2, 0), (1, 0), (-0.6, -7.4), (-3.8, -7)], 3.6, DARK,
              bevel=0.2)
    body.block((8, 17.5), (-1.6, 1.8), 3.4, DARK, bevel=0.6)
    body.slots((10, 15), (-0.6, 0.8), 3.4, 3, STEEL)
    body.pipe((17.5, 17.7), 0, 1, SIGHT_RED, glow=True)
    body.pipe((4, 20), 5.4, 1, BRASS)
    body.turned([(1, 19.4), (1.45, 19.8), (1.45, 22.6), (1.2, 23)], 5.4, DARK)
    body.bore(23, 5.4, 0.8)
    body.slab([(-4, 3.6), (-4, 5.8), (-5.6, 6.8), (-6.2, 6), (-5, 5)], 0.9,
              DARK, bevel=0.15)
    body.block((1, 4.5), (2.7, 3.4), 3.9, DARK, bevel=0.15)
    body.pins([(-2.6, 2.8), (6.5, 2.7)], 3.3)
    slide.loft([[(x * k, 3.8 + y * k, z) for x, y in (
        (-1.8, 0), (1.8, 0), (1.8, 2.4), (1, 3.6), (-1, 3.6), (-1.8, 2.4))]
        for z, k in ((-4.4, 0.9), (-3.6, 1), (17.5, 1), (18.8, 0.88))],
        "#78859b", bevel=0.22)
    slide.slots((-3.2, 1.6), (4.2, 6.1), 3.6, 5, DARK, lean=12)
    slide.slots((12.5, 16.5), (4.2, 6.1), 3.6, 4, DARK, lean=12)
    slide.block((3, 11), (4.7, 5.2), 3.7, RED, bevel=0)
    slide.block((4, 8.5), (6.2, 7.5), 1.9, BRASS, bevel=0.15, x=0.5)
    slide.rear_sight(-3.4, 7.3)
    slide.front_sight(16, 7.4)
    gun.magazine.slab([(-1.8, 0), (1, 0), (-0.6, -9), (-4.2, -8.7)], 2.2,
                      STEEL)
    gun.magazine.slab([(-5.2, -8.5), (0.4, -9), (0.6, -10.2), (-5.2, -9.7)],
                      3.5, DARK)
    return gun


def m500():
    """A huge five-shot revolver."""
    gun = Gun("revolver", (0, 6.3, 31), (-2, 5, 2), well=(-4, 2, 0),
              axle=(0, 4.8, 5))
    body, drum = gun.body, gun.action
    body.grip(WOOD, SILVER)
    body.star(-1.7, -3.5, 3.3, BRASS, 1.2)
    body.slab([(-3.6, 1), (10.5, 1), (11, 8.6), (0.5, 8.6), (-1.5, 7),
               (-2.2, 4.2), (-4, 2.8)], 2.7, SILVER)
    body.slab([(10.5, 2.6), (25, 2.8), (27.5, 4.6), (27.5, 8.3), (10.5, 8.3)],
              2.5, SILVER, bevel=0.55)
    body.pipe((10.5, 27), 6.3, 1.6, SILVER)
    body.slots((12, 26), (7.5, 7.95), 2.5, 4, fill=0.7)
    body.block((12, 21), (3.5, 4.1), 2.65, BLACK, bevel=0)
    body.block((27, 31), (4.3, 8.4), 3.3, DARK, bevel=0.6)
    body.slots((27.6, 30.4), (5.6, 7.6), 3.3, 2, ORANGE, lean=15)
    body.bore(31, 6.3, 1)
    body.slab([(-1.6, 4.5), (-0.8, 7), (-3, 8.2), (-4.6, 8.3), (-4.4, 7.5),
               (-2.8, 6.8)], 1, BRASS, bevel=0.15)
    body.block((-1.2, 1), (4, 5), 3.4, DARK, bevel=0.2)
    body.pins([(-1.6, 2.4), (9.4, 2.2)], 2.7, BRASS)
    body.rear_sight(0.4, 8.6)
    body.front_sight(28, 8.4, 1.7)
    drum.turned([(2.7, 2), (3.2, 2.5), (3.2, 8.6), (2.7, 9.3)], 4.8, STEEL,
                sides=15)
    with drum.placed(at=(0, 4.8, 0)):
        for _ in drum.around(5, axis=2):
            drum.pipe((1.8, 9.35), 1.85, 0.75, BRASS, sides=6)
            drum.box((0, -3.02, 6.4), (1.2, 0.4, 4.2), BLACK)
    return gun


def uzi():
    """A boxy machine pistol, fed through its grip."""
    gun = Gun("auto", (0, 5.4, 29), (2, 7, 4), (0, 2, 14.5), (0, -14, -2),
              shift=(-1, 2.5, 2))
    body = gun.body
    body.grip()
    body.block((-11, 19), (2, 8), 4.6, STEEL, bevel=0.6)
    body.block((-8, 15), (7.8, 8.7), 3.4, DARK)
    body.slots((-10, 8), (5.4, 6.6), 4.6, 2, DARK, fill=0.85)
    body.block((-9, 1), (3.2, 3.9), 4.75, ORANGE, bevel=0)
    body.star(4.5, 3.7, 4.6, radius=1.2)
    body.block((9, 19.3), (0.4, 5.2), 5.3, OLIVE, bevel=0.7)
    body.slots((10, 18.5), (1.3, 4.3), 5.3, 5)
    body.turned([(2, 19), (2, 21), (1.2, 22)], 5.4, BRASS)
    body.pipe((21, 29), 5.4, 0.95, DARK)
    body.bore(29, 5.4, 0.6)
    for z in (-10.6, 15.6):
        for x in (-1.7, 1.7):
            body.slab([(z, 7.8), (z + 3.2, 7.8), (z + 2.5, 10.6),
                       (z + 0.7, 10.6)], 0.6, STEEL, bevel=0.15, x=x)
    body.rear_sight(-9.8, 8.4)
    body.front_sight(16.6, 8.2, 2.2)
    for _ in body.mirrored():
        body.tube([(1.6, 4, -11), (1.6, 2.4, -14), (1.6, 2.4, -25),
                   (1.6, -3, -26)], 0.55, SILVER)
    body.butt(-25, (-4.5, 4.5), DARK)
    body.pins([(-9.5, 3), (7.6, 3)], 4.6)
    gun.action.lathe([(0.7, 0), (1.3, 0.6), (1.3, 1.5), (0.8, 1.8)], RED,
                     (0, 8.6, 9), sides=8)
    with gun.magazine.placed(turn=(13, 0, 0)):
        gun.magazine.box_magazine((-2.2, 1.4), -2, 18, 0, STEEL, width=2.3)
    return gun
