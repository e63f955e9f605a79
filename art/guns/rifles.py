"""Snipers' rifles."""

from guns.kit import BLACK, BRASS, DARK, OLIVE, RED, SILVER, STEEL, WOOD, Gun


def _bolt(gun):
    """Add the bolt, with its handle on the flank that the player sees."""
    height = gun.axle[1]
    gun.action.pipe((-6, 9), height, 1.1, SILVER, sides=8)
    gun.action.tube([(0, height, -2), (-3, height + 0.2, -2),
                     (-4.6, height - 1.2, -2.6)], 0.42, SILVER)
    gun.action.sphere((-4.9, height - 1.5, -2.7), 1.05, BRASS, sides=8)


def _folded_bipod(part, z, y):
    for x in (-1.5, 1.5):
        part.pipe((z, z + 15), y, 0.5, SILVER, x=x, sides=6)
        part.pipe((z + 13, z + 16), y, 0.8, BLACK, x=x, sides=6)


def awm():
    """A green thumbhole stock, a long barrel and a big scope."""
    gun = Gun("bolt", (0, 6.2, 74), (2, 7, 7), (0, 3, 26), (0, -3, 12),
              axle=(0, 6.6, 0))
    body = gun.body
    body.grip(OLIVE)
    body.slab([(-8, 1.6), (8, 1.4), (9, -0.6), (18, -0.4), (38, 2), (39, 5.6),
               (-8, 5.6)], 5, OLIVE, bevel=0.9)
    body.slab([(-7, 5.6), (-31, 5.6), (-31, -6), (-24, -6), (-21, -3.6),
               (-13, -8.6), (-3, -8.8), (-4, -6), (-10, -5), (-12, -1),
               (-10, 1.6), (-7, 1.8)], 3.9, OLIVE, bevel=0.6)
    body.block((-26, -13), (5.2, 7.8), 4.2, DARK, bevel=0.8)
    body.butt(-30.8, (-6.4, 6))
    body.pipe((-3, 18), 6.4, 1.95, DARK)
    body.slots((24, 37), (3.6, 4.5), 5, 3, fill=0.7)
    body.pins([(-4, 3.6), (5, 3.6), (13, 2.6), (20, 2.8)], 5)
    body.barrel((18, 74), 6.2, 1.15)
    body.scope((-5, 27), 7.8, radius=2.6)
    _folded_bipod(body, 37, 2.8)
    _bolt(gun)
    gun.magazine.box_magazine((9.4, 16.6), 1, 6, 0, STEEL)
    return gun


def m12():
    """An angular heavy rifle with an arrowhead muzzle brake."""
    gun = Gun("marksman", (0, 6, 76), (2, 7, 10), (0, 4.5, 28), (0, -6, 13),
              shift=(0, -0.5, 1))
    body, shell = gun.body, "#8794a8"
    body.grip()
    body.slab([(-28, 4), (45, 4), (47, 6), (45, 8.8), (-28, 8.8)], 5.2, shell,
              bevel=1.2)
    body.slab([(-29, 4.4), (-29, -4.6), (-21, -4.6), (-15, 1.4), (7.8, 1.2),
               (8, -2), (18, -0.6), (21, 2.4), (36, 2.4), (37, 4.4)], 4.4,
              DARK)
    body.slots((24, 44), (5.6, 7.1), 5.2, 5, fill=0.65, lean=20)
    body.block((3, 20), (6, 6.9), 5.3, BLACK, bevel=0)
    body.slots((-7, 1.5), (5.3, 7.5), 5.2, 3, RED, lean=25)
    body.pins([(-12, 3), (5, 2.8), (19, 3)], 4.4)
    body.cheek_pad((-21, -9), 8.8, 5.2)
    body.butt(-28.6, (-5, 9))
    body.pipe((45, 70), 6, 1.3, STEEL)
    body.extrude([(-4, 68), (4, 68), (2, 76), (-2, 76)], 3.6, RED, axis=1,
                 offset=6, bevel=0.5)
    body.slots((69, 73), (5, 7), 7, 2)
    body.bore(76, 6, 1)
    body.rail((26, 44), 8.8)
    body.scope((-4, 25), 8.7, trim=RED, radius=2.5)
    _folded_bipod(body, 37, 2.6)
    gun.action.cocking_handle(17, 6.4, 5.2)
    gun.magazine.box_magazine((8.6, 17.4), 0, 10, 1.4, shell, width=3.2)
    return gun


def enfield():
    """An old service rifle, wood to the muzzle, with a brass scope."""
    gun = Gun("bolt", (0, 6, 68), (2, 7, 7), (0, 4, 27), (0, -3, 11),
              axle=(0, 6.6, 0))
    body = gun.body
    body.slab([(-31, 3), (-14, 3.4), (-10, 2), (-4, 5.2), (18, 5.4), (19, 7.8),
               (61, 7.4), (61, 3.8), (20, 1.8), (2, 1), (-1.5, -2), (-3, -5),
               (-6.5, -4.6), (-8, -2.4), (-31, -7.5)], 4.3, WOOD, bevel=0.9)
    body.tube([(0, 1.4, 1.4), (0, -1.4, 2.4), (0, -1.6, 5.6), (0, 1.6, 7.4)],
              0.4, BRASS)
    body.slab([(3.4, 1.6), (4.4, -0.6), (4.4, 1.6)], 0.6, SILVER, bevel=0)
    body.butt(-30.8, (-7.8, 3.4), BRASS)
    body.pins([(-22, -1)], 4.2, BRASS, 1.5)
    body.pipe((-3, 19), 6.2, 1.85, STEEL)
    body.block((-3.6, -1.8), (0, 6), 4.6, STEEL, bevel=0.8)
    body.block((20, 36), (4.6, 5), 4.4, "#552a14", bevel=0)
    body.block((38, 39.6), (2.4, 8), 4.7, BRASS, bevel=0.9)
    body.block((58, 64), (3.4, 7.8), 4.5, STEEL, bevel=0.9)
    body.pins([(6, 3.2), (15, 3.4)], 4.3, BRASS)
    body.pipe((63, 68), 6, 0.95, DARK)
    body.bore(68, 6, 0.6)
    body.front_sight(61.4, 7.8, 2)
    body.scope((-3, 23), 7.4, BRASS, DARK, radius=2)
    _bolt(gun)
    gun.magazine.slab([(8, 2), (15.4, 2), (15, -1.6), (8.4, -4)], 3, STEEL)
    return gun
