"""The Farm: red barns, maize fields and a windmill under a harvest moon."""

from districts.kit import (buildings, cutouts, ground, lights, pictures,
                           plants, props, surfaces)
from districts.kit.buildings import FRONT, bays, side
from districts.kit.lights import IRON, WARM
from districts.kit.props import DARK_WOOD, HAY, WOOD
from districts.kit.scene import Mood, pairs, ring

MOOD = Mood(fog='#6c5c7c', zenith='#182040', shadow='#98a0c4', moon='#585850',
            moon_yaw=24)
WHITE = surfaces.timber('#f8f0e0')
EARTH = surfaces.dirt('#b89068')
TILLED = surfaces.dirt('#806050')
TIN = surfaces.corrugated('#98a8b8')
STONE = surfaces.stone('#c8bcb0')
CLUTTER = (props.bales, props.bales, props.barrels, props.sacks, props.pumpkin,
           props.crates, plants.bush)
CORN_HEIGHT = 3

PLACES = {
    'gate': (0, -51), 'lane': (0, -32), 'yard_south': (0, -13), 'yard': (0, 2),
    'barn_door': (0, 17), 'yard_west': (-14, 2), 'yard_east': (15, 2),
    'porch': (-21, 5), 'west_track': (-46, -13), 'sw_corner': (-46, -46),
    'maze_south': (-26, -46), 'maze_heart': (-26, -30),
    'maze_north': (-26, -13), 'orchard_south': (-46, 18), 'orchard': (-35, 32),
    'nw_corner': (-46, 46), 'behind_barn': (0, 46), 'barn_west': (-16, 30),
    'silo_lane': (22, 22), 'mill_sw': (26, 26), 'mill_se': (47, 24),
    'mill_ne': (47, 46), 'mill_nw': (25, 46), 'east_track': (47, -13),
    'stable_lane': (34, 2), 'pig_pen': (13, -25), 'pumpkin_field': (32, -31),
    'se_corner': (47, -46), 'south_track': (22, -46), 'west_gap': (-56, -13),
    'east_gap': (56, 2), 'north_gap': (-16, 56), 'south_gap': (22, -56),
    'perch': (19, 8, -9), 'flight_1': (0, 10, -48), 'flight_2': (-26, 9, -30),
    'flight_3': (-4, 10, 2), 'flight_4': (-22, 13, 26),
    'flight_5': (-16, 13, 48), 'flight_6': (22, 14, 50),
    'flight_7': (52, 13, 48), 'flight_8': (50, 11, 14),
    'flight_9': (36, 9, -34),
}
VIEWS = ((0, 1.7, -36, 0, -3), (4, 1.7, -6, -60, -3), (4, 1.7, -4, 25, -7),
         (-26, 1.7, -44, 0, 0), (47, 1.7, -33, -60, 0), (-46, 1.7, 18, 35, 0),
         (19, 9.7, -9, 160, 12), (-26, 11, -30, 40, 10),
         (47, 1.7, 4, -15, -8))


def barn(scene, size, height, tint, words=None):
    """A gambrel-roofed barn with white trim."""
    rise = size[0] * 0.42
    buildings.shed(scene, size, height,
                   [(1, 0), (0.62, rise * 0.66), (0, rise)],
                   surfaces.planks(tint), surfaces.shingles('#78849c'), WHITE)
    leaf, door = pictures.braced(tint, '#f0e8d8'), min(height - 0.8, 4.4)
    for which in range(4):
        with side(scene, which, *size) as length:
            if which % 2:
                _barn_flank(scene, length)
                continue
            buildings.doorway(scene, 0, pictures.gloom(), (door, door), WHITE)
            for x in (-door * 0.8, door * 0.8):
                scene.panel(x, 0.1, -0.2, door * 0.6, door, leaf)
            buildings.window(scene, 0, height + rise * 0.3, size=(rise / 3,)
                             * 2, shutters='#f0e8d8', sill=WHITE)
            lights.wall_lamp(scene, 0, door + 0.4)
            if words:
                buildings.board(scene, 0, height - 0.2, 7.5,
                                pictures.sign(words, '#584030'))
                scene.lamp((0, height + 2, -3), WARM, 9, 0.9)


def _barn_flank(scene, length):
    for index, x in enumerate(bays(length, 3.6)):
        if index % 3 == 1:
            buildings.doorway(scene, x, pictures.gloom(), frame=WHITE)
            if index == 1:
                lights.wall_lamp(scene, x + 1.4, 2.6)
        elif scene.chance(0.3):
            buildings.bill(scene, x)
        else:
            buildings.window(scene, x, 1.4, size=(1.3, 1.2), sill=WHITE)


def farmhouse(scene, size):
    """Clapboard, two storeys, with a porch."""
    wall, cover = surfaces.siding('#f0e0b8'), surfaces.shingles('#588878')
    buildings.shed(scene, size, 6.6, buildings.pitched(5.2), wall, cover,
                   WHITE)
    buildings.chimney(scene, 3, 1, 8, 5)
    for which in range(4):
        with side(scene, which, *size) as length:
            for x in bays(length, 2.9):
                for y in (1.1, 4.4) if abs(x) > 1 else (4.4,):
                    buildings.window(scene, x, y, shutters='#508878',
                                     sill=WHITE)
            buildings.doorway(scene, 0, frame=WHITE)
    with side(scene, FRONT, *size) as length:
        buildings.window(scene, 0, 7.8, 'red', sill=WHITE)
        half = length / 2
        scene.face([(-half, 3, -3), (half, 3, -3), (half, 4, 0),
                    (-half, 4, 0)], cover, both=True)
        for x in (-half + 0.2, -2, 2, half - 0.2):
            scene.beam((x, 0, -2.7), (x, 3.1, -2.7), 0.22, WHITE, 'Barrel')
        for x in (-half + 0.2, 2):
            props.fence(scene, [(x, -2.7), (x + half - 2.2, -2.7)],
                        cutouts.pickets(), 1.1, WHITE)
        lights.festoon(scene, (-half, 3.4, -3.1), (half, 3.4, -3.1))
        ground.place(scene, props.pumpkin, ((-2.8, -3.5), (3, -3.5)))


def windmill(scene):
    """The landmark: a stone-footed smock mill with ragged sails."""
    scene.keep_clear(0, 0, 5.5)
    scene.lathe((0, 0, 0), [(5.4, 0), (4.9, 4.5)], STONE, 8, 'Wall')
    scene.lathe((0, 4.5, 0), [(4.9, -0.5), (6, 0), (4.6, 0.2)],
                props.BOARDS)
    scene.lathe((0, 4.5, 0), [(4.7, 0), (2.9, 10)], surfaces.siding('#f0e0c8'),
                8, 'Wall')
    scene.lathe((0, 14.3, 0), [(3.7, 0), (2.8, 2.2), (0, 4.2)],
                surfaces.shingles('#c05848'))
    for yaw in range(0, 360, 90):
        with scene.at(yaw=yaw):
            with scene.at(z=-5):
                buildings.doorway(scene, 0, pictures.gloom())
                lights.wall_lamp(scene, 1.5, 3)
            with scene.at(z=-3.95, y=7, pitch=9):
                buildings.window(scene, 0, 0)
    scene.beam((0, 14.5, -2), (0, 14.5, -5.4), 0.9, DARK_WOOD, sides=6,
               tip=0.5)
    scene.lamp((0, 11, -9), WARM, 14, 1)
    for roll in range(32, 360, 90):
        with scene.at(z=-5, y=14.5, roll=roll):
            scene.beam((0, 0, 0), (0, 10.5, 0), 0.32, DARK_WOOD)
            scene.panel(1.2, 2, 0, 2.4, 8.4, cutouts.lattice('#b08858'))
            scene.panel(1.1, 3.5, -0.1, 1.9, scene.random.uniform(4, 6.5),
                        surfaces.cloth('#fff0d0'), both=True)


def maize(scene, size):
    """A field too thick to walk through."""
    width, depth = size
    scene.box((0, 0, 0), (width - 1.2, CORN_HEIGHT - 0.9, depth - 1.2),
              surfaces.straw('#787840'), top=surfaces.straw('#a09c50'))
    scene.box((0, 0, 0), (width - 0.4, CORN_HEIGHT - 0.6, depth - 0.4), None,
              'Ground')
    for which in range(4):
        with side(scene, which, *size) as length:
            spots = bays(length, 3.4)
            for x in spots:
                _stalks(scene, x, 0.1, length / len(spots) + 0.4, 7)
    for x in bays(width - 2, 3):
        for z in bays(depth - 2, 2):
            with scene.at(y=0.9):
                _stalks(scene, x, z, 3.8, 70)


def _stalks(scene, x, z, width, turn):
    with scene.at(x, z, scene.jitter(turn), lean=0.08):
        scene.panel(0, 0, 0, width, CORN_HEIGHT + scene.jitter(0.3),
                    cutouts.corn())


def scarecrow(scene):
    """A pumpkin-headed scarecrow."""
    coat = surfaces.cloth(scene.pick(('#7858a0', '#4878a0')))
    with scene.at(lean=0.1):
        scene.beam((0, 0, 0), (0, 2.6, 0), 0.14, WOOD, 'Barrel')
        scene.lathe((0, 1.2, 0),
                    [(0.55, 0), (0.3, 0.7), (0.45, 1.3), (0, 1.5)], coat, 5)
        for x in (-1, 1):
            scene.beam((0, 2.4, 0), (x, 2.3, 0), 0.28, coat, tip=1.4)
            scene.beam((x, 2.3, 0), (x * 1.45, 2.1, 0), 0.3, HAY, tip=0.1)
        with scene.at(y=2.6, scale=0.8):
            props.pumpkin(scene)
        scene.lathe((0, 3.1, 0), [(0, 0), (0.7, 0), (0.28, 0.12), (0, 0.8)],
                    DARK_WOOD, 6)


def tractor(scene):
    """A tractor, side on."""
    paint = surfaces.plates('#58a858')
    scene.box((-0.7, 0.7, 0), (2.2, 0.95, 0.95), paint, taper=0.9)
    scene.box((0.9, 0.6, 0), (1.2, 0.7, 1.2), paint)
    scene.box((1.35, 1.3, 0), (0.2, 0.7, 0.7), IRON)
    scene.beam((-1.2, 1.6, 0.2), (-1.25, 2.7, 0.2), 0.14, IRON)
    props.tyres(scene, [1], 0.95, 0.95)
    props.tyres(scene, [-1.3], 0.75, 0.5)
    for z in (-0.3, 0.3):
        lights.bulb(scene, (-1.85, 1.3, z), '#fff0b0', 0.2)
    scene.lamp((-3.6, 1.2, 0), WARM, 8, 1.2)
    scene.box((0, 0, 0), (3.7, 1.7, 2), None, 'Iron')


def haystack(scene):
    """A rick."""
    with scene.at(lean=0.08):
        scene.lathe((0, 0, 0), [(1.9, 0), (2, 1.2), (1.3, 2.6), (0, 3.5)], HAY,
                    8, 'Ground')


def gourd(scene):
    """A pumpkin still growing."""
    rind = surfaces.plain(scene.pick(('#f08428', '#e8a030')))
    with scene.at(scale=scene.random.uniform(0.6, 1.1)):
        scene.lathe((0, 0, 0), [(0.35, 0), (0.5, 0.28), (0.32, 0.55),
                                (0, 0.5)], [rind, rind.shaded(0.82)], 6)
        scene.cover(ring(1.5, 4), cutouts.litter('#58884c', '#78a050'), 5)


def rail_fence(scene, corners):
    """Posts and two sagging rails."""
    for start, end in zip(corners, corners[1:]):
        with scene.along(start, end) as length:
            count = max(1, round(length / 3.2))
            scene.box((length / 2, 0, 0), (length, 1.2, 0.15), None, 'Barrel')
            for bay in range(count + 1):
                x = length * bay / count
                scene.beam((x, 0, 0), (x + scene.jitter(0.12), 1.45, 0), 0.22,
                           WOOD, sides=3)
                for y in (0.55, 1.1) if bay else ():
                    scene.beam((x - length / count, y + scene.jitter(0.1), 0),
                               (x, y + scene.jitter(0.1), 0), 0.16, WHITE,
                               sides=3)


BUILDINGS = (
    (barn, (-10, 20, 10, 40), 0, 6.4, '#d04838', 'HOLLOW ACRES'),
    (farmhouse, (-39, -3, -26, 12), 270),
    (barn, (25, 7, 41, 16), 90, 3.8, '#58909c'),
    (barn, (27, -9, 41, -2), 90, 3.6, '#c88848'),
    (barn, (7, -41, 16, -33), 270, 3.6, '#d04838'),
)
FIELDS = ((-41, -41, -30, -33), (-22, -41, -6, -33), (-41, -27, -31, -18),
          (-21, -27, -6, -18), (-60, -60, -51, -16), (-60, -10, -51, 60),
          (52, -60, 61, -1), (52, 5, 61, 60), (-51, 51, -19, 60),
          (-13, 51, 52, 60), (-51, -60, -6, -51), (6, -60, 19, -51),
          (25, -60, 52, -51))
TRACKS = ([(0, -57), (0, -13), (0, 18)], [(-57, -13), (47, -13)],
          [(-46, -46), (47, -46), (47, 46), (-46, 46), (-46, -46)],
          [(-26, -46), (-26, -13)], [(-22, 4), (0, 2), (57, 2)],
          [(-8, 10), (-16, 22), (-16, 57)], [(8, 10), (24, 24), (25, 46)],
          [(24, 24), (47, 23)])


def _yard(scene):
    ground.patch(scene, (0, 3), 17, EARTH, 2, 0.7)
    for x, z, radius, height in ((14.5, 36, 3.4, 14), (14.5, 28.5, 2.8, 10)):
        scene.put(buildings.silo, x, z, 0, radius, height, TIN,
                  surfaces.plates('#d06048'))
    scene.put(windmill, 36, 35, 35)
    scene.put(props.lookout, 19, -8, 0, 8)
    ground.place(scene, tractor, ((-12, 15, 150), (42, -20, 20)), room=2.2)
    ground.place(scene, props.cart,
                 ((13, 18, 20), (-18, -7, -30), (-6, 43, 0)), room=2.2)
    ground.place(scene, haystack, ((-22, 17), (21, 10), (-12, -8), (42, -40),
                                   (22, -38)), room=2)
    poles = ((-13, 11), (-9, -9), (9, -9), (14, 11))
    for x, z in poles:
        scene.put(lights.pole_lamp, x, z, 90 if x > 0 else -90)
    for (x, z), (next_x, next_z) in pairs(poles):
        lights.festoon(scene, (x, 5.7, z), (next_x, 5.7, next_z))
    ground.place(scene, lights.pole_lamp, (
        (4.8, -30, 90), (-4.8, -43, -90), (-30.5, -29, -90), (-30, -17, 180),
        (-50, -30, -90), (-50, -49, 225), (-50, 6, -90), (-50, 42, -90),
        (-25, 50, 0), (14, 50, 0), (51, 40, 90), (51, -10, 90), (51, -42, 90),
        (27, -50, 180), (-22, -50, 180), (30, -18, 0), (51, 18, 90),
        (-19.5, 34, -90), (21, 17, 200), (-27, -7, 0), (3, -17, 30)))


def _fields(scene):
    buildings.fill(scene, [(maize, area, 0) for area in FIELDS])
    for z in range(-40, -19, 4):
        ground.track(scene, [(24.5, z), (40.5, z)], 1.7, TILLED, 1)
        ground.line_with(scene, (24, z), (41, z),
                         (gourd,) * 5 + (props.pumpkin,), 3)
    ground.place(scene, scarecrow, ((38, -26, 20), (26, -38, 150),
                                    (-21.5, -29, 70), (-49, 22, -90)), room=1)
    ground.patch(scene, (13, -25), 5.5, TILLED, 1, 0.5)
    for corners in ([(6, -23), (6, -18), (11, -18)],
                    [(15, -18), (20, -18), (20, -32)], [(6, -32), (6, -28)],
                    [(-41, 22), (-41, 30)], [(-41, 35), (-41, 41), (-22, 41)],
                    [(-39, 21), (-24, 21)], [(34, -17), (42, -17)]):
        rail_fence(scene, corners)
    ground.place(scene, plants.tree, (
        (-38, 26), (-31, 26), (-24, 27), (-38, 38), (-30, 37), (-23, 37),
        (-42, -7), (-43, 14), (22, 42)), plants.AUTUMN + ('#a8b848',))
    ground.place(scene, lights.street_lamp, ((-28, 31.5),))
    ground.place(scene, plants.dead_tree, ((-7, -16), (43, 19), (8, -49)))
    props.fence(scene, [(-58, -58), (58, -58), (58, 58), (-58, 58),
                        (-58, -58)], surfaces.planks('#987050'), 2.2)
    scene.put(props.gateway, 0, -54, 0, 10,
              pictures.sign('HOLLOW ACRES', '#584030'))
    ground.place(scene, props.hoarding, ((-5, -38, -90), (50.5, -25, 90),
                                         (4, 50, 0), (-50, 30, -90)), room=2)


def build(scene):
    """Lays out the district."""
    ground.terrain(scene, surfaces.grass('#849858'), (-58, -58, 58, 58))
    for corners in TRACKS:
        ground.track(scene, corners, 5.5, EARTH)
    buildings.fill(scene, BUILDINGS)
    _yard(scene)
    _fields(scene)
    for _, area, *_ in BUILDINGS:
        buildings.surround(scene, area, CLUTTER, 6)
    for area in FIELDS[:4]:
        buildings.surround(scene, area, (props.pumpkin, plants.bush), 13)
    for corners in TRACKS:
        for start, end in zip(corners, corners[1:]):
            with scene.along(start, end) as length:
                for x in bays(length, 2.2):
                    scene.put(plants.weeds, x + length / 2,
                              scene.pick((-3, 3)) + scene.jitter(0.5), 0,
                              '#b0b860')
    ground.stain(scene, (-50, -50, 50, 50), 170, (
        cutouts.litter(*plants.AUTUMN), cutouts.litter('#e8c868', '#c8a850')))
    ground.belt(scene, 67, 70, plants.fir)
    ground.belt(scene, 78, 60, lambda scene: plants.fir(scene, 17))
