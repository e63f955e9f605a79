"""Belt-fed guns."""

from guns.kit import (BLACK, BRASS, CREAM, DARK, OLIVE, RED, SIGHT_RED, SILVER,
                      STEEL, Gun)


def _belt(part, places, z):
    """Add a cartridge at each (x, y) place."""
    for x, y in places:
        part.turned([(0.62, z), (0.62, z + 4.4), (0.12, z + 7)], y, BRASS, x,
                    6)
        part.box((x, y, z + 2.2), (1.35, 1.35, 1), DARK)


def _ammunition_box(part, x, colour):
    part.block((7.6, 18), (-11, 0), 10, colour, bevel=0.7, x=x)
    part.block((7.3, 18.3), (-1.6, 0.3), 10.6, DARK, x=x)
    with part.placed(at=(x, 0, 0)):
        part.star(12.8, -6, 10, radius=2.6)


def m249():
    """A light machine gun with a box of belted rounds and a bipod."""
    gun = Gun("auto", (0, 5.8, 61), (2.5, 5, 10), (0, 3.4, 28), (-3, -7, 12))
    body = gun.body
    body.grip()
    body.block((-8, 21), (1.4, 8), 5.4, STEEL, bevel=0.5)
    body.slab([(-5, 8), (18, 8), (18, 9.6), (15, 10.8), (6, 10.8), (4, 9.8),
               (-5, 9.8)], 5, DARK, bevel=0.5)
    body.rail((6, 15), 10.8)
    body.rear_sight(-4, 9.9)
    body.block((-6, 5), (4.4, 5.2), 5.5, BLACK, bevel=0)
    body.pins([(-6, 2.8), (-6, 6.6), (0, 6.6), (19, 3), (19, 6.6)], 5.4)
    body.slab([(21, 0.4), (35, 1.2), (36, 5.6), (21, 5.6)], 6, OLIVE,
              bevel=0.9)
    body.slots((22, 34.5), (2, 4.6), 6, 5, DARK, fill=0.35)
    body.block((21, 39), (6, 8.8), 3.8, DARK, bevel=0.9)
    body.slots((23, 38), (7, 7.8), 3.8, 5, SILVER)
    body.tube([(1, 8, 22), (2.4, 12.6, 23), (2.4, 13.4, 26)], 0.5, SILVER)
    body.pipe((25, 33), 13.4, 1.1, OLIVE, x=2.4, sides=8)
    body.barrel((36, 61), 5.8, 1.15)
    body.pipe((35, 47), 3, 0.9, DARK)
    body.front_sight(45, 6.6, 4.4)
    for _ in body.mirrored():
        body.tube([(0.6, 3, 44), (3.4, -9, 48), (3.6, -9.4, 50)], 0.55, STEEL)
    body.slab([(-8, 7.4), (-15, 6), (-29, 6.6), (-29, -4.6), (-22, -3.6),
               (-19, 0.4), (-8, 2)], 4.2, OLIVE, bevel=0.8)
    body.butt(-28.8, (-5, 7))
    gun.action.cocking_handle(3, 4.8, 5.4)
    _ammunition_box(gun.magazine, -1.5, OLIVE)
    _belt(gun.magazine, [(-3.1, 7.4), (-4.4, 6.9), (-5.4, 5.9), (-5.9, 4.5),
                         (-6, 3), (-5.8, 1.5)], 9)
    return gun


def rotary_gun():
    """Six spinning barrels on a motor housing."""
    gun = Gun("rotary", (0, 5, 62), (4, 3, 8), (-1, 0, 21), (-3, -6, 12),
              axle=(0, 5, 0), shift=(1, -1, 4))
    body, barrels = gun.body, gun.action
    body.grip()
    body.turned([(4.2, 1), (5.4, 4), (5.4, 22), (4.4, 25)], 5, RED, sides=12)
    body.bands((4, 20), 5, 5.55, CREAM, 1.6, sides=12)
    body.pipe((-7, 2), 5.4, 3.2, DARK)
    body.bands((-5.5, -3.5, -1.5), 5.4, 4, STEEL, 0.8, sides=12)
    body.gauge((0, 5.6, -7.4), (0, 0, 0), 2.5)
    body.tube([(2, 8, -4), (3, 11, -1), (3, 11.6, 3), (2.6, 9.4, 8)], 0.6,
              BRASS)
    body.tube([(-4, 8, 18), (-3.4, 13.4, 17), (3.4, 13.4, 17), (4, 8, 18)],
              0.75, SILVER)
    body.cylinder((-2.6, 13.4, 17), (2.6, 13.4, 17), 1.2, BLACK, sides=8)
    body.rail((5, 14), 10.3)
    barrels.pipe((24, 58), 5, 1.4, BLACK, sides=6)
    with barrels.placed(at=(0, 5, 0)):
        for _ in barrels.around(6, axis=2):
            barrels.pipe((24, 62), 2.9, 1.05, SILVER, sides=8)
            barrels.bore(62, 2.9, 0.7)
    barrels.bands((33, 45), 5, 4.4, DARK, 1.5, sides=12)
    barrels.bands([55], 5, 4.5, BRASS, 4, sides=12)
    _ammunition_box(gun.magazine, -2, DARK)
    _belt(gun.magazine, [(-5.4, 7.4), (-6.7, 6.8), (-7.5, 5.6), (-7.7, 4.1),
                         (-7.4, 2.6), (-6.7, 1.2)], 6.5)
    return gun


def plane_gun():
    """Twin air-cooled barrels with a ring sight."""
    gun = Gun("auto", (0, 6, 68), (5, 5, 10), (-2, 2.5, 20), (-4, -6, 12),
              shift=(-2, -2, 6))
    body = gun.body
    body.grip(RED)
    body.block((-7, 24), (1.4, 9.4), 10, STEEL, bevel=0.9)
    body.block((-4, 20), (9.2, 10.4), 8, RED, bevel=0.5)
    body.block((-4.05, 20.05), (9.3, 10.46), 2, CREAM, bevel=0)
    body.pins([(z, y) for z in (-4.6, 3, 21) for y in (3.2, 7.6)], 10, BRASS)
    body.gauge((-2.1, 6, -7.2), (0, 0, 0), 2)
    body.gauge((2.3, 6.4, -7.2), (0, 0, 70), 1.5)
    body.star(-0.8, 5.4, 10, radius=1.8)
    body.hoop((17, 17.6), 15.6, 4.4, 0.35, BRASS, sides=16)
    body.hoop((17, 17.5), 15.6, 1.7, 0.25, SIGHT_RED, glow=True)
    body.box((0, 15, 17.3), (0.25, 9.6, 0.25), BRASS)
    body.box((0, 15.6, 17.3), (8.4, 0.25, 0.25), BRASS)
    body.cylinder((0, 2, 16), (0, -22, 14), 1.9, DARK, sides=8)
    for x in (-2.7, 2.7):
        body.pipe((24, 52), 6, 2.3, DARK, x=x)
        body.bands(range(26, 52, 6), 6, 2.45, SILVER, x=x, sides=8)
        gun.action.turned([(1, 46), (1, 62), (1.9, 68)], 6, STEEL, x)
        gun.action.bore(68, 6, 1.5, x)
    _ammunition_box(gun.magazine, -4, OLIVE)
    _belt(gun.magazine, [(-5.4, 7.4), (-6.8, 6.9), (-7.8, 5.8), (-8.2, 4.4),
                         (-8.2, 2.9), (-7.9, 1.4)], 9)
    return gun
