"""Clutter, vehicles and fences that any district may use."""

from districts.kit import cutouts, lights, pictures, surfaces
from districts.kit.lights import IRON
from districts.kit.plants import AUTUMN
from districts.kit.scene import ring

WOOD = surfaces.timber('#a87848')
DARK_WOOD = surfaces.timber('#64463c')
BOARDS = surfaces.planks('#b08858')
HAY = surfaces.straw('#f0c860')
CRATE = pictures.braced('#b08450', '#d4a868')


def crates(scene):
    """One to three crates."""
    stack = (((-0.3, 0, 0), 1.15), ((0.8, 0, 0.1), 0.8),
             ((-0.2, 1.15, 0), 0.8))
    for (x, y, z), side in stack[:scene.pick((1, 2, 3, 3))]:
        with scene.at(x, z, scene.jitter(18), y):
            scene.box((0, 0, 0), (side,) * 3,
                      CRATE.shaded(scene.random.uniform(0.8, 1)), 'Barrel')


def barrel(scene, tint='#b8844c'):
    """A wooden cask; its halves mirror one picture."""
    for level, roll in ((0, 0), (1.2, 180)):
        with scene.at(y=level, roll=roll):
            scene.lathe((0, 0, 0), [(0.42, 0), (0.54, 0.6)],
                        pictures.stave().tinted(tint), 6)
    scene.face([(x, 1.2, z) for x, z in ring(0.42, 6)], BOARDS)
    scene.box((0, 0, 0), (0.85, 1.2, 0.85), None, 'Barrel')


def barrels(scene):
    """A pair of casks."""
    scene.put(barrel, -0.5, 0.1, 20)
    with scene.at(0.55, -0.1, scale=0.85):
        barrel(scene, '#98683c')


def bin_can(scene, tint='#8898a0'):
    """A ribbed metal bin."""
    scene.lathe((0, 0, 0), [(0.4, 0), (0.48, 1.05)],
                surfaces.corrugated(tint), 6, 'Iron', IRON)


def brazier(scene):
    """A bin with a fire in it."""
    bin_can(scene, '#a06848')
    lights.flames(scene, (0, 1, 0), 0.6)


def sacks(scene, tint='#c8b088'):
    """Slumped sacks."""
    for x, z in ((-0.45, 0), (0.4, 0.15)):
        with scene.at(x, z, scene.jitter(90), lean=0.25):
            scene.lathe((0, 0, 0), [(0.42, 0), (0.5, 0.45), (0.1, 0.9),
                                    (0.2, 1.05)], surfaces.cloth(tint), 5)


def bench(scene):
    """A park bench."""
    scene.box((0, 0.42, 0), (2.1, 0.1, 0.6), BOARDS)
    scene.box((0, 0.7, 0.32), (2.1, 0.4, 0.08), surfaces.siding('#b08858'))
    for x in (-0.85, 0.85):
        scene.box((x, 0, 0.1), (0.1, 0.72, 0.55), IRON)
    scene.box((0, 0, 0), (2.1, 0.9, 0.6), None, 'Barrel')


def pumpkin(scene):
    """A carved, candle-lit pumpkin."""
    rind = surfaces.plain('#f08428')
    with scene.at(yaw=scene.jitter(25), scale=scene.random.uniform(0.9, 1.3)):
        scene.lathe((0, 0, 0), [(0.3, 0), (0.48, 0.14), (0.48, 0.48),
                                (0.25, 0.64), (0, 0.6)],
                    [rind, rind.shaded(0.85)], 8)
        scene.beam((0, 0.6, 0), (0.08, 0.82, 0), 0.09,
                   surfaces.plain('#587838'), sides=3)
        scene.panel(0, 0.14, -0.455, 0.52, 0.34, pictures.grin().glowing())
        scene.lamp((0, 0.7, -0.9), lights.FIRE, 3.6, 0.9)


def bales(scene):
    """A few bales of hay."""
    for x, y in ((-0.6, 0), (0.75, 0), (0, 0.7))[:scene.pick((2, 3))]:
        with scene.at(x, 0, scene.jitter(14), y):
            scene.box((0, 0, 0), (1.3, 0.7, 0.85), HAY, 'Ground', 0.94)


def cart_wheels(scene, xs, track, size, tint):
    """Spoked wheels on both sides of a cart."""
    for x in xs:
        for z in (-track, track):
            scene.panel(x, 0, z, size, size, cutouts.spokes().tinted(tint))


def cart(scene):
    """A hay cart resting on its shafts."""
    cart_wheels(scene, [0.2], 0.92, 1.5, '#b88850')
    scene.box((0, 0, 0), (2.8, 1.5, 1.7), None, 'Barrel')
    with scene.at(y=0.7, roll=11):
        scene.box((0, 0, 0), (2.6, 0.7, 1.5), surfaces.siding('#a87848'),
                  taper=1.12)
        scene.box((0, 0.7, 0), (2.7, 0.6, 1.5), HAY, taper=0.55)
        for z in (-0.6, 0.6):
            scene.beam((-3, 0, z), (-1, 0.1, z), 0.12, WOOD)


def round_plate(scene, centre, radius, paint, sides=10):
    """An upright disc."""
    x, y, z = centre
    rim = ring(radius, sides, -sides / 4 - 0.5)  # level at the bottom
    scene.face([(x + right, y + up, z) for right, up in rim], paint)


def tyres(scene, xs, track, radius):
    """Road wheels on both sides of a vehicle."""
    for x in xs:
        for z, yaw in ((-track, 0), (track, 180)):
            with scene.at(x, z, yaw, radius * 0.92, pitch=-90):
                scene.lathe((0, 0, 0), [(radius, -0.3), (radius, 0.1)],
                            surfaces.plain('#34303c'), 8,
                            top=pictures.wheel())


def coachwork(scene, outline, half_width, paint, hit='Iron'):
    """Extrudes a side view (x, y), convex and anticlockwise, across z."""
    near, far = ([(x, y, z) for x, y in outline]
                 for z in (-half_width, half_width))
    scene.loft([far, near], paint, hit, top=paint)
    scene.face([far[1], far[0], *far[:1:-1]], paint, hit)


def car(scene, tint=None):
    """An abandoned saloon, side on."""
    body = surfaces.plaster(tint or scene.pick(
        ('#c84840', '#48a0a0', '#e0b850', '#6880c8')))
    coachwork(scene, [(-2.2, 0.3), (2.2, 0.3), (2.25, 0.85), (1.8, 1.12),
                      (-1.9, 1.12), (-2.25, 0.8)], 0.9, body)
    scene.box((0.25, 1.12, 0), (2.5, 0.62, 1.7), pictures.window('dark', ''),
              'Glass', 0.78)
    scene.box((0.25, 1.74, 0), (2.05, 0.14, 1.42), body, taper=0.8)
    tyres(scene, (-1.35, 1.35), 0.9, 0.46)
    for x in (-2.28, 2.28):
        scene.box((x, 0.35, 0), (0.18, 0.2, 1.9), surfaces.plain('#c8ccd8'))
    for z in (-0.6, 0.6):
        lights.bulb(scene, (-2.2, 0.85, z), '#fff0b0', 0.18)


def awning(scene, width, y, depth, colour):
    """Striped cloth sloping out from a wall, with a scalloped hem."""
    half, low = width / 2, y - depth * 0.4
    scene.face([(-half, low, -depth), (half, low, -depth), (half, y, 0),
                (-half, y, 0)],
               surfaces.stripes('#ffffff', colour, pictures.CREAM), both=True)
    scene.panel(0, low - 0.45, -depth, width, 0.45,
                cutouts.valance(colour, pictures.CREAM))


def stall(scene, colour=pictures.RED, goods=None):
    """A market stall under an awning."""
    scene.keep_clear(0, 0, 2)
    scene.box((0, 0, -0.5), (3.2, 1, 1), BOARDS, 'Barrel')
    scene.box((0, 0, 0.9), (3.2, 2.2, 0.3), BOARDS,
              'Book' if goods else 'Barrel')
    for x in (-0.8, 0.8):
        scene.panel(x, 0.9, 0.72, 1.5, 1.25, goods or pictures.poster(
            scene.pick(range(3))))
        scene.box((x, 1, -0.5), (1.2, 0.3, 0.7),
                  surfaces.leaves(scene.pick(AUTUMN + ('#88b848',))),
                  taper=0.6)
        for z, top in ((-1.1, 2.6), (1, 3.4)):
            scene.beam((x * 2, 0, z), (x * 2.1, top, z), 0.12, DARK_WOOD)
    with scene.at(z=1.1):
        awning(scene, 3.7, 3.5, 2.4, colour)
    lights.bulb(scene, (0, 2.3, -0.6), '#ffe890')
    scene.lamp((0, 2.1, -1.2), lights.WARM, 6.5, 1.2)


def hoarding(scene):
    """A board with two of the fair's bills."""
    scene.box((0, 0.5, 0), (3.4, 2.3, 0.14), BOARDS, 'Barrel')
    first = scene.pick(range(3))
    for index, x in enumerate((-0.8, 0.8)):
        scene.beam((x * 2, 0, 0.15), (x * 2, 3, 0.15), 0.16, DARK_WOOD)
        with scene.at(x, -0.1, y=0.7, roll=scene.jitter(4)):
            scene.panel(0, 0, 0, 1.4, 1.9,
                        pictures.poster((first + index) % 3))


def fence(scene, corners, paint, height, post=DARK_WOOD, hit='Barrel'):
    """A thin fence through the corners, with crooked posts."""
    for start, end in zip(corners, corners[1:]):
        with scene.along(start, end) as length:
            bays = max(1, round(length / 4.5))
            scene.panel(length / 2, 0, 0, length, height, paint,
                        both=paint.material == 'solid')
            scene.box((length / 2, 0, 0), (length, height, 0.15), None, hit)
            for bay in range(bays + 1):
                x = length * bay / bays
                scene.beam((x, 0, 0), (x + scene.jitter(0.1), height + 0.3, 0),
                           0.24, post, tip=0.6)


def wall(scene, corners, paint, height, cap=surfaces.stone('#b8b4b8')):
    """A thick, capped wall through the corners."""
    for start, end in zip(corners, corners[1:]):
        with scene.along(start, end) as length:
            scene.box((length / 2, 0, 0), (length, height, 0.6), paint, 'Wall')
            for x in (0, length):
                with scene.at(x, lean=0.02):
                    scene.box((0, 0, 0), (1, height + 0.4, 1), cap, 'Wall')
                    scene.box((0, height + 0.4, 0), (1.25, 0.5, 1.25), cap,
                              taper=0)


def gateway(scene, width, board, post=DARK_WOOD, height=4.8):
    """A sign on two posts, read from both sides."""
    for x in (-width / 2, width / 2):
        scene.box((x, 0, 0), (0.55, height + 1.9, 0.55), post, 'Barrel', 0.7)
        lights.lantern(scene, (x, height + 2.2, 0), reach=12)
    scene.beam((-width / 2, height + 0.8, 0), (width / 2, height + 0.8, 0),
               0.25, post)
    for yaw in (0, 180):
        with scene.at(yaw=yaw, y=height, roll=scene.jitter(2)):
            scene.panel(0, 0, -0.2, min(width - 1, 7), 1.7, board)


def lookout(scene, height, paint=WOOD):
    """An open platform on stilts, for a sniper."""
    scene.keep_clear(0, 0, 3)
    legs = ring(2.6, 4)
    for (x, z), (next_x, next_z) in zip(legs, legs[1:] + legs):
        scene.beam((x * 1.2, 0, z * 1.2), (x, height + 0.6, z), 0.32, paint,
                   'Barrel')
        for low, high in ((0.5, height / 2), (height, height / 2)):
            scene.beam((x * 1.1, low, z * 1.1),
                       (next_x * 1.1, high, next_z * 1.1), 0.18, paint)
    scene.box((0, height - 0.3, 0), (4.2, 0.3, 4.2), BOARDS, 'Barrel')
    lights.lantern(scene, (0, height - 1, 0))
