"""Shotguns and the grenade launcher."""

from guns.kit import (BLACK, BRASS, CREAM, DARK, OLIVE, ORANGE, RED,
                      SIGHT_GREEN, SILVER, STEEL, TEAL, Gun)


def cartridge(part, at, axis=(0, 1, 0)):
    """Add a red shotgun cartridge with a brass base."""
    part.lathe([(1.05, 0), (1, 1.3)], BRASS, at, axis, sides=6)
    part.lathe([(0.92, 1.3), (0.92, 5)], RED, at, axis, sides=6)


def _drum(gun, z, radius, chambers, colour, caps):
    """Add the fluted revolving drum about the gun's axle."""
    drum, height = gun.action, gun.axle[1]
    drum.pipe((z[0] + 0.3, z[1] - 0.3), height, radius * 0.8, BLACK)
    bore = radius * min(0.36, 2.5 / chambers)
    with drum.placed(at=(0, height, 0)):
        for _ in drum.around(chambers, axis=2):
            drum.pipe(z, radius - bore, bore, colour, sides=8)
            drum.pipe((z[0] - 0.4, z[0]), radius - bore, bore * 0.72, caps,
                      sides=6)
    drum.bands([z[0] + 1.2, z[1] - 2.4], height, radius + 0.1, DARK, 1.2,
               sides=chambers * 2)


def spas():
    """A pump gun with a pierced heat shield and a hooked folding stock."""
    gun = Gun("pump", (0, 6.6, 56), (2, 6, 9), (0, 2.6, 28), (0, -2, 10))
    body = gun.body
    body.grip()
    body.slab([(-7, 1.6), (18, 1), (18, 8.4), (-3, 8.4), (-7, 6)], 4.4, STEEL,
              bevel=0.7)
    body.block((18, 42), (5, 9), 4.5, DARK, bevel=0.9)
    body.slots((19.5, 41), (6.8, 7.8), 4.5, 7, SILVER, fill=0.6)
    body.barrel((41, 56), 6.6, 1.3)
    body.pipe((18, 51), 3, 1.3, STEEL)
    body.block((47, 49), (1.4, 8.2), 3.1, ORANGE, bevel=0.8)
    body.block((1.5, 13.5), (3.6, 6), 1.6, BLACK, x=-2.6)
    for index in range(4):
        cartridge(body, (-3.2, 7.6, 3.4 + index * 2.7), (0, -1, 0))
    body.pins([(-4.6, 3.6), (-1.5, 6), (16, 3)], 4.4)
    body.rail((3, 17), 8.4)
    body.rear_sight(-1.5, 8.5)
    body.front_sight(47.4, 8.2, 2.6)
    body.slab([(-6, 6.4), (-29, 6), (-29, 3), (-6, 3)], 2.6, STEEL)
    body.pins([(z, 4.6) for z in range(-26, -8, 4)], 2.4, BLACK, 0.9)
    body.butt(-28.6, (-3.5, 6.6), DARK)
    body.tube([(0, -3, -29), (0, -7, -28), (0, -8.4, -24), (0, -6.6, -20.5)],
              0.7, SILVER)
    gun.action.block((21, 37), (0, 5.4), 5.7, ORANGE, bevel=1.2)
    gun.action.slots((22.5, 35.5), (1.2, 4.2), 5.7, 6, DARK, fill=0.4)
    cartridge(gun.magazine, (0, 2.6, 8), (0, 0, 1))
    return gun


def striker():
    """A stubby shotgun built round a twelve-shot drum."""
    gun = Gun("drum", (0, 6.4, 44), (3, 6, 9), (0, 5, 28), (-4, 0, 6),
              axle=(0, 1.4, 13), shift=(0, 0.5, 1))
    body = gun.body
    body.grip()
    body.slab([(-6, 2), (7.8, 1.6), (7.8, 7.6), (20, 7.6), (20, 9.8),
               (-2, 9.8), (-6, 7)], 4, STEEL, bevel=0.6)
    body.block((18.6, 20.6), (-3, 9), 4.4, STEEL, bevel=0.6)
    body.block((-2, 6), (6.4, 7.2), 4.12, RED, bevel=0)
    body.star(1, 4.2, 4)
    body.pipe((20, 37), 6.4, 2.3, DARK)
    body.pins([(z, 6.9) for z in range(23, 36, 3)], 4.1, SILVER, 0.7)
    body.barrel((36, 44), 6.4, 1.4, brake=RED)
    body.slab([(25.5, 4.6), (30, 4.6), (30, -6.5), (26.5, -6.5)], 3, DARK, 0.7)
    body.rail((3, 19), 9.8)
    body.rear_sight(-1, 9.9)
    body.front_sight(34, 8.6, 3)
    body.slab([(-5, 7), (-24, 6.4), (-24, 4), (-5, 4)], 2.4, DARK)
    body.butt(-23.6, (-3.4, 7), RED)
    _drum(gun, (8, 18.4), 6.9, 9, RED, BRASS)
    cartridge(gun.magazine, (0, 4, 1), (0, 0, 1))
    return gun


def uts():
    """A wedge of a bullpup with twin magazine tubes on top."""
    gun = Gun("pump", (0, 4, 41), (2, 5, -8), (0, 1.6, 21), (-3, 7, 4),
              shift=(0, -0.5, 5))
    body = gun.body
    body.grip()
    body.slab([(-28, -5), (-21, -5), (-10, -1), (-7, 1.6), (32, 1.6), (35, 5),
               (33, 7), (-28, 7)], 5, DARK, bevel=0.7)
    body.slab([(-27, 5.6), (34.5, 5.6), (31, 10.4), (-8, 10.4), (-12, 9),
               (-27, 9)], 6.2, TEAL, bevel=1.1)
    body.block((3, 29), (7, 8.9), 6.3, BLACK, bevel=0)
    body.slots((4, 28), (7.3, 8.6), 6.4, 5, RED, fill=0.8)
    body.slots((2.2, 26.2), (7.2, 8.7), 6.5, 5, BRASS, fill=0.2)
    body.slots((-25, -12), (0, 4), 5, 3, STEEL, lean=25)
    body.cheek_pad((-23, -12.5), 9.1, 6.2)
    body.star(-2, 7.9, 6.2)
    body.pins([(-6, 3.8), (3, 3.8), (9, 3.8)], 5)
    body.rail((-6, 30), 10.4)
    body.rear_sight(-5, 11.3)
    body.front_sight(28, 11.2, 2)
    body.barrel((33, 41), 4, 1.4)
    body.butt(-27.8, (-5.4, 9.2))
    gun.action.slab([(13, -1.4), (28, -0.6), (30, 4.6), (13, 4.6)], 5.9, CREAM,
                    bevel=0.9)
    gun.action.slots((14.5, 27), (0.4, 3.6), 5.9, 5, DARK, 0.4, lean=15)
    cartridge(gun.magazine, (-1, 8, 4), (0, 0, 1))
    return gun


def grenade_launcher():
    """Six fat chambers behind a wide, short barrel."""
    gun = Gun("drum", (0, 7, 47), (3, 6, 9), (0, 5, 31), (-4, 1, 6),
              axle=(0, 2.6, 14), shift=(1, -0.5, 3))
    body = gun.body
    body.grip()
    body.slab([(-6, 2), (7.4, 0), (7.4, 10), (24, 10), (24, 11.8), (2, 11.8),
               (-6, 7.6)], 3.8, OLIVE, bevel=0.6)
    body.star(1.4, 6.2, 3.8, radius=2)
    body.block((22.4, 24.6), (-2, 11), 5, OLIVE, bevel=0.7)
    body.turned([(3.3, 24), (3.3, 41), (4, 42), (4, 46.4), (3.5, 47)], 7,
                OLIVE, sides=12)
    body.bands((37, 39.2), 7, 3.42, "#f2c230", 1.1, sides=12)
    body.bore(47, 7, 3)
    body.slab([(28.5, 4), (33, 4), (33, -6.5), (29.5, -6.5)], 3, DARK, 0.7)
    body.rail((12, 24), 11.8)
    body.reflex_sight(3, 11.7, dot=SIGHT_GREEN)
    body.pipe((-22, -5), 5.6, 1.7, STEEL)
    body.slab([(-14, 8), (-26, 8), (-26, -3), (-22, -3), (-14, 3.4)], 4, DARK,
              bevel=0.8)
    _drum(gun, (8, 22), 7.4, 6, ORANGE, BRASS)
    gun.magazine.turned([(1.7, 0), (1.7, 4.6), (0.6, 6.6)], 5, BRASS)
    return gun
