"""Submachine guns and assault rifles."""

from guns.kit import (BLACK, BRASS, CREAM, DARK, OLIVE, ORANGE, RED,
                      SIGHT_GREEN, SILVER, SPARK_BLUE, STEEL, TAN, TEAL, WOOD,
                      Gun)

# Shell, fittings and stripes of each of the QBZ95's skins.
QBZ95_SKINS = ((OLIVE, DARK, "#39462a"), (RED, BRASS, CREAM),
               ("#eab535", "#45286b", "#45286b"))


def ump45():
    """Slab-sided, with a long straight magazine and a skeleton stock."""
    gun = Gun("auto", (0, 5.6, 39), (2, 7, 9), (0, 3, 24), (0, -9, 13))
    body, shell = gun.body, "#456488"
    body.grip()
    body.slab([(-9, 3), (16, 3), (18, 1.2), (30, 1.2), (31.5, 3.5),
               (31.5, 8.6), (-7, 8.6), (-9, 7)], 4.6, shell, bevel=0.7)
    body.slab([(-7, 3.4), (-3, 1), (8, 1), (8.5, -2.6), (15, -1.6), (16, 3.4)],
              4.1, DARK)
    body.slots((19, 30), (3.8, 5.2), 4.6, 4, fill=0.65)
    body.block((12, 27), (6.7, 7.5), 4.7, BLACK, bevel=0)
    body.block((-6, 9), (5, 5.7), 4.72, CREAM, bevel=0)
    body.pins([(-6, 3.9), (11, 4), (0, 2.2)], 4.6)
    body.rail((-3, 21), 8.6)
    body.reflex_sight(1, 9.4, dot=SIGHT_GREEN)
    body.hoop((28.5, 30.3), 10.4, 1.9, 0.4, DARK, sides=8)
    body.front_sight(29, 8.6, 2)
    body.barrel((31, 39), 5.6)
    body.slab([(-9, 8), (-30, 7.4), (-30, 5), (-9, 5.4)], 2.8, DARK)
    body.slab([(-9, 5), (-17, 3.6), (-30, -1.5), (-30, -4), (-16, 1.6),
               (-9, 3)], 2.4, DARK)
    body.butt(-29.5, (-4.6, 8), shell)
    gun.action.cocking_handle(24, 7.1, 4.6)
    with gun.magazine.placed(at=(0, 0, 11.3), turn=(-9, 0, 0)):
        gun.magazine.box_magazine((-2, 2.2), 0, 19, 0, STEEL)
    return gun


def ak47():
    """Wooden furniture and a curved magazine."""
    gun = Gun("auto", (0, 5.4, 58), (2, 7, 10), (0, 4, 27), (0, -7, 14))
    body = gun.body
    body.grip(WOOD)
    body.slab([(-8, 2.4), (19, 1.4), (19, 6.6), (-8, 6.6)], 4.4, STEEL)
    body.turned([(1.2, -8), (2.1, -6), (2.1, 14)], 6.6, "#6f7b91")
    body.bands((-4, 1, 6), 6.6, 2.22, STEEL, 0.7)
    body.block((-8.8, -7), (6.2, 7.4), 1.2, BRASS, bevel=0.2)
    body.block((13.5, 20), (5, 9), 3.6, DARK)
    body.rear_sight(13.8, 9.1)
    body.block((8.5, 14), (3, 4.4), 4.52, DARK, bevel=0)
    body.star(2.5, 4.3, 4.4, RED)
    body.pins([(-6, 3.6), (-3, 5), (6.5, 3), (17, 3), (17, 5.2)], 4.4)
    body.slab([(19, 1), (22, 0.8), (24, 1.8), (34, 2.4), (34, 6.2), (19, 6.2)],
              5, WOOD, bevel=0.9)
    body.turned([(1.6, 20), (2, 21), (1.9, 32), (1.5, 33)], 7.6, WOOD)
    body.slots((23, 31), (5.7, 6.6), 4.2, 2, fill=0.6)
    body.block((33.4, 35), (2.4, 9.2), 4, DARK, bevel=0.8)
    body.pipe((34, 43), 7.9, 0.95, STEEL)
    body.slab([(41.5, 4.4), (46, 4.4), (46, 6.4), (43.5, 9), (41.5, 9)], 2.2,
              DARK)
    body.pipe((34, 52), 3.5, 0.35, SILVER, sides=6)
    body.barrel((34, 58), 5.4)
    body.front_sight(51, 6.2, 4.4)
    body.slab([(-8, 6.2), (-14, 4.6), (-17, 5.2), (-31, 4.2), (-31, -5.5),
               (-8, 2.2)], 3.8, WOOD, bevel=0.8)
    body.butt(-30.6, (-5.8, 4.5), DARK)
    gun.action.cocking_handle(11, 5.8, 4.4)
    gun.magazine.box_magazine((8, 14.4), 2, 18, 9, "#cf6a26")
    return gun


def hk416():
    """A carbine with a long railed fore-end and a reflex sight."""
    gun = Gun("auto", (0, 6, 52), (2, 6.5, 8), (0, 5, 27), (0, -8, 12))
    body = gun.body
    body.grip()
    body.slab([(-7, 4.5), (-3, 1.4), (7.6, 1.4), (7.8, -2.4), (14.8, -1.4),
               (15.4, 4.5)], 3.7, DARK)
    body.block((-7, 17), (4.2, 8.4), 4.2, STEEL, bevel=0.8)
    body.block((17, 40), (3.2, 8.4), 5, CREAM, bevel=1.1)
    body.slots((18.5, 39), (5.2, 6.5), 5, 6, fill=0.66)
    body.block((16, 17.6), (3, 8.6), 5.2, RED, bevel=1)
    body.block((-2, 9), (6, 6.9), 4.3, BLACK, bevel=0)
    body.star(11.4, 1.6, 3.7, RED)
    body.pins([(-4.6, 3.6), (1, 2.8), (13.6, 5.2)], 4.1)
    body.rail((-6, 39), 8.4)
    body.reflex_sight(2, 9.2)
    body.front_sight(37, 9.2, 3)
    body.barrel((40, 52), 6)
    body.pipe((-22, -7), 6, 1.6, STEEL)
    body.bands([-8.4], 6, 2.1, RED)
    body.slab([(-14, 8.2), (-28, 8.2), (-28, -3.5), (-25, -3), (-20, 2.6),
               (-14, 3.8)], 4, CREAM, bevel=0.8)
    body.cheek_pad((-25, -15), 8.2, 4)
    body.slots((-26, -16), (4.6, 5.6), 4, 2, fill=0.7)
    body.butt(-27.8, (-4, 8.4))
    gun.action.cocking_handle(7, 6.4, 4.2)
    gun.magazine.box_magazine((8.4, 14.2), 0, 15, 3.4, STEEL)
    return gun


def scar():
    """A sand-coloured battle rifle with a boot-shaped stock."""
    gun = Gun("marksman", (0, 5.8, 57), (2, 7, 8), (0, 4.5, 27), (0, -7, 12))
    body = gun.body
    body.grip()
    body.slab([(-7, 4), (-3, 1.2), (7.6, 1.2), (7.8, -2), (15.6, -1.2),
               (16.5, 4)], 3.9, "#8d6c3e")
    body.slab([(-8, 3.6), (36, 3.6), (38, 5), (38, 9), (-8, 9)], 4.7, TAN,
              bevel=0.8)
    body.block((19, 36), (2, 5.6), 5.3, DARK, bevel=0.5)
    body.slots((19.5, 35.5), (3.4, 5), 5.6, 7, STEEL)
    body.slots((25, 36), (6.8, 7.7), 4.7, 3, fill=0.7)
    body.block((6, 22), (6.8, 7.6), 4.8, BLACK, bevel=0)
    body.pins([(-6, 5), (-6, 7.4), (-1, 5), (4, 5), (17, 5)], 4.7, DARK)
    body.rail((18, 37), 9)
    body.scope((-4, 19), 8.8, radius=2.1)
    body.barrel((38, 57), 5.8)
    body.front_sight(40, 6.6, 5)
    body.slab([(-8, 8.8), (-15, 8.8), (-16, 10), (-28, 10), (-29, -3.6),
               (-24, -3.6), (-21, 2), (-8, 3)], 4.2, TAN, bevel=0.8)
    body.block((-9.2, -7.8), (2.8, 9.1), 4.9, DARK)
    body.block((-26, -16), (6.4, 10.3), 4.6, "#8d6c3e", bevel=0.7)
    body.butt(-28.6, (-4, 9.6))
    gun.action.cocking_handle(19, 7.2, 4.7)
    gun.magazine.box_magazine((8.3, 15), 0, 12, 1.2, TAN)
    return gun


def qbz95(skin=0):
    """A bullpup with a tall carrying handle."""
    shell, fittings, stripes = QBZ95_SKINS[skin]
    gun = Gun("auto", (0, 5.6, 43), (2, 7, -8), (0, 3, 19), (0, -7, -10),
              shift=(0, -1, 5))
    body = gun.body
    body.grip(fittings, fittings)
    body.slab([(-29, -3.4), (-23, -3), (-19, 1.4), (9, 1.4), (10, -0.8),
               (14, 0.6), (26, 1.6), (28, 4), (28, 7.4), (10, 8.4), (-29, 8)],
              4.9, shell, bevel=0.9)
    body.slots((-26, 9), (2.9, 6.8), 4.9, 7, stripes, fill=0.38, lean=28)
    body.slots((14, 26), (5.2, 6.5), 4.9, 4, fill=0.6)
    body.slab([(-9, 8), (-6.5, 13.2), (10, 13.2), (15, 8), (11.6, 8),
               (8.6, 11.4), (-4, 11.4), (-5, 8)], 2.7, shell, bevel=0.4)
    body.block((-5, 9), (13, 13.5), 1.5, fittings, bevel=0)
    body.rear_sight(-6, 13.3)
    body.cheek_pad((-22, -10.5), 8.1, 4.9, fittings)
    body.star(11.6, 4.4, 4.9, BRASS)
    body.pins([(-27, 0), (-6.4, 9.6), (24, 3.2)], 4.9, fittings)
    body.turned([(2.3, 27.5), (2.1, 30), (1.2, 31)], 5.6, fittings)
    body.barrel((30, 43), 5.6, brake=fittings)
    body.front_sight(31.5, 6.4, 6.5)
    body.butt(-28.8, (-3.8, 8.3), fittings)
    gun.action.block((5, 6.6), (8, 10.6), 1.4, SILVER)
    gun.magazine.box_magazine((-17, -11), 2, 16, 5.5, fittings)
    return gun


def arc_gun():
    """A showman's lightning machine: coils, a glass cell and prongs."""
    gun = Gun("auto", (0, 6, 49), (0, 6, 10), (0, 2.5, 24), (0, -4, 12))
    body, copper = gun.body, "#d67a3c"
    body.grip(WOOD, BRASS)
    body.turned([(1.4, -11), (3.2, -9), (4.1, -5), (4.1, 11), (3, 15)], 6,
                TEAL, sides=12)
    body.bands((-5.4, 10), 6, 4.35, BRASS, 1.3, sides=12)
    body.slots((-2.5, 9), (5, 7.4), 8, 4, SPARK_BLUE, fill=0.3, lean=20)
    body.pipe((14, 40), 6, 1.7, SPARK_BLUE, glow=True)
    for index in range(5):
        z, radius = 17 + index * 4.4, 3.9 - index * 0.25
        body.turned([(1.8, z - 0.3), (radius, z + 0.4), (radius, z + 1.3),
                     (1.8, z + 2)], 6, copper)
    with body.placed(at=(0, 6, 0)):
        for _ in body.around(3, axis=2):
            body.tube([(0, 1, 38), (0, 4.4, 41), (0, 4.2, 45), (0, 2, 49)],
                      (0.8, 0.75, 0.6, 0.2), SILVER, sides=5)
    body.sphere((0, 6, 43), 2, "#e2fbff", sides=8, glow=True)
    body.block((12, 33), (0, 2.2), 4, WOOD, bevel=0.6)
    for z in (2.5, 7):
        body.lathe([(1.4, 0), (1.4, 1.2)], BRASS, (0, 9.8, z), sides=8)
        body.lathe([(1, 0), (1.1, 2), (0.3, 3)], SPARK_BLUE, (0, 11, z),
                   sides=8, glow=True)
    body.gauge((-1.5, 10.4, -3), (25, 10, 0), 2.2)
    body.hoop((-8.3, -7.7), 6, 3.6, 0.5, SPARK_BLUE, glow=True)
    body.bands([-10.8], 6, 2.7, BRASS, 1.2, sides=12)
    body.slab([(-9, 6.5), (-26, 5), (-26, -4), (-9, 3)], 3.4, WOOD, bevel=0.8)
    body.butt(-25.8, (-4.4, 5.4), BRASS)
    gun.action.cocking_handle(12.5, 6.5, 7)
    gun.magazine.block((8.4, 13.6), (-6, 2.4), 3.6, ORANGE, bevel=0.6)
    gun.magazine.box((0, -2, 11), (3.75, 4.4, 1.4), SPARK_BLUE, glow=True)
    return gun
