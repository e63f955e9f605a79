"""Old Town: crooked half-timbered streets round a clock tower's square."""

from districts.kit import (buildings, cutouts, ground, lights, pictures,
                           plants, props, surfaces)
from districts.kit.buildings import FRONT, bays, plot, side
from districts.kit.props import DARK_WOOD
from districts.kit.scene import Mood, ring

MOOD = Mood(fog='#54508c', zenith='#161438', shadow='#9498d0', moon='#485468',
            moon_yaw=-32)
WALLS = ('#f4dca8', '#f0b088', '#b8d8c0', '#e8a8a0', '#f0e4d0', '#b0c0e0')
ROOFS = ('#c05848', '#5c8898', '#9860a0', '#c87c48', '#6870a8')
SHOPS = (('BAKERY', '#a85828'), ('APOTHECARY', '#2c7858'),
         ('BUTCHER', '#a82c30'), ('THE LAST DROP', '#303c78'),
         ('TOYS & DOLLS', '#78388c'), ('UNDERTAKER', '#302838'),
         ('CANDLES', '#24707c'))
STONE = surfaces.stone('#c0b4b0')
PAVING = surfaces.flagstones('#b0a4a0')
CLUTTER = (props.crates, props.barrels, props.sacks, props.pumpkin,
           props.bin_can, props.bench, props.barrel, plants.bush)
STOREY = 3.1
GROUND_FLOOR = 3.5

# (west, south, east, north); the houses face south and north.
BLOCKS = ((-21, -41, -5, -21), (5, -41, 20, -27), (24, -41, 41, -21),
          (-41, -17, -21, -3), (-41, 6, -21, 21), (21, -13, 41, 4),
          (-41, 25, -25, 41), (-21, 25, -6, 41))
PLACES = {
    'square': (0, -8), 'square_west': (-14, 1), 'square_east': (14, 8),
    'square_north': (0, 15), 'square_sw': (-13, -15), 'square_se': (13, -16),
    'high_street': (0, -32), 'south_gate': (0, -47), 'tower_door': (0, 22),
    'sw_corner': (-46, -46), 'se_corner': (46, -46), 'nw_corner': (-46, 46),
    'ne_corner': (46, 46), 'south_street_w': (-24, -46),
    'south_street_e': (22, -46), 'west_street_s': (-46, -19),
    'west_street': (-46, 1.5), 'west_street_n': (-46, 23),
    'east_street_s': (46, -17), 'east_street': (46, 8),
    'east_street_n': (46, 28), 'north_street_w': (-23, 46),
    'north_street': (9, 46), 'bakers_street': (-31, 1.5),
    'candle_street': (31, -17), 'church_street': (30, 8.5),
    'bell_lane': (9.5, 31), 'market': (-32, -30), 'churchyard': (27, 19),
    'chapel_door': (31, 25), 'rat_alley': (22, -33), 'cat_alley': (-23, 33),
    'owl_alley': (-32, 23), 'west_yard': (-56, -19), 'east_yard': (56, 8),
    'north_yard': (9, 56), 'south_yard': (-24, -56), 'perch': (12.5, 8, -22),
    'flight_1': (0, 13, -46), 'flight_2': (0, 12, -20),
    'flight_3': (-11, 11, 0), 'flight_4': (0, 11, 14), 'flight_5': (24, 12, 9),
    'flight_6': (46, 13, 9), 'flight_7': (46, 13, -46),
}
VIEWS = ((0, 1.7, -34, 0, -4), (-13, 1.7, -15, 35, -4), (-46, 1.7, -40, 0, 0),
         (20, 1.7, 9, 40, -3), (-24, 1.7, -20, 225, 0), (-42, 1.7, 1.5, 90, 0),
         (12.5, 9.7, -22, -20, 10), (46, 14, -46, -40, 15),
         (0, 1.7, -30, 180, -3))


def _shop_front(scene, length):
    words, colour = scene.pick(SHOPS)
    buildings.doorway(scene, length / 2 - 1.4)
    with scene.at(-1):
        scene.panel(0, 0.8, -0.08, 3.6, 1.7,
                    pictures.shop_window('warm').glowing(), hit='Glass')
        buildings.ledge(scene, 0, 0.62, 4, DARK_WOOD)
        props.awning(scene, 4.2, 3.2, 1.4,
                     scene.pick((pictures.RED, pictures.TEAL)))
        with scene.at(z=-0.35):
            buildings.board(scene, 0, 3.35, 3.8, pictures.sign(words, colour))
        scene.lamp((0, 1.6, -1.4), lights.WARM, 7.5, 1.1)
        scene.lamp((0, 4.2, -2), lights.WARM, 3.5, 0.7)


def _street_floor(scene, length, is_front):
    if is_front and scene.chance(0.42):
        _shop_front(scene, length)
        return
    spots = bays(length, 2.7)
    scene.random.shuffle(spots)
    if is_front or scene.chance(0.4):
        buildings.doorway(scene, spots.pop())
    buildings.bill(scene, spots.pop())
    for x in spots:
        buildings.window(scene, x, 1.1)


def _framed_floor(scene, length, y, shutters):
    """An upper storey's beams and windows."""
    scene.panel(0, y, -0.05, length, 0.32, DARK_WOOD)
    spots = bays(length, 3.4)
    for x in spots:
        buildings.window(scene, x, y + 1, shutters=shutters)
    pitch = length / len(spots)
    for post in range(len(spots) + 1):
        x = (post * pitch - length / 2) * 0.965
        scene.panel(x, y, -0.03, 0.28, STOREY, DARK_WOOD)
        if not shutters and post < len(spots):
            for foot, head in ((0.9, 0), (pitch - 1.2, pitch - 0.35)):
                scene.face([(x + foot, y, -0.02), (x + foot + 0.22, y, -0.02),
                            (x + head + 0.22, y + STOREY, -0.02),
                            (x + head, y + STOREY, -0.02)], DARK_WOOD)


def house(scene, width, depth, sides):
    """A stone shop or home under jettied, half-timbered storeys."""
    floors = scene.pick((1, 1, 2))
    wall = surfaces.plaster(scene.pick(WALLS))
    shutters = scene.pick(buildings.DOOR_TINTS) if scene.chance(0.45) else None
    scene.box((0, 0, 0), (width, GROUND_FLOOR, depth), scene.pick(
        (STONE, surfaces.brick('#d08468'), surfaces.stone('#c8b090'))), 'Wall')
    for which in sides:
        with side(scene, which, width, depth) as length:
            _street_floor(scene, length, which == FRONT)
    size, eaves = (width + 0.4, depth + 0.8), floors * STOREY
    with scene.at(y=GROUND_FLOOR + scene.jitter(0.03), lean=0.045):
        scene.box((0, 0, 0), (size[0], eaves, size[1]), wall, 'Wall',
                  top=DARK_WOOD)
        for which in sides:
            with side(scene, which, *size) as length:
                scene.panel(0, eaves - 0.2, -0.06, length, 0.3, DARK_WOOD)
                for floor in range(floors):
                    _framed_floor(scene, length, floor * STOREY, shutters)
        _house_roof(scene, size, eaves, wall)


def _house_roof(scene, size, eaves, wall):
    rise = scene.random.uniform(3.4, 5)
    turned = scene.chance(0.3)
    with scene.at(yaw=90 * turned):
        size = size[::-1] if turned else size
        buildings.roof(scene, size, eaves,
                       [(1, 0), (0.5, rise * 0.4), (0, rise)],
                       surfaces.shingles(scene.pick(ROOFS)), wall)
        with scene.at(z=-size[1] / 2):
            buildings.window(scene, 0, eaves + 0.55, size=(0.9, 1.1))
        buildings.chimney(scene, size[0] / 4, scene.jitter(2), eaves + 1, rise)


def _block(scene, area):
    west, south, east, north = area
    depth = (north - south) / 2
    buildings.row(scene, (west, south), (east, south), depth, house)
    buildings.row(scene, (east, north), (west, north), depth, house)
    scene.floor((west - 1.7, south - 1.7, east + 1.7, north + 1.7), PAVING, 2)


def clock_tower(scene):
    """The town's landmark, with a lit dial on every side."""
    scene.box((0, 0, 0), (10, 6, 10), STONE, 'Wall', 0.92)
    with scene.at(z=-5):
        buildings.doorway(scene, 0, pictures.gloom(), (3, 3.8), STONE)
        for x in (-3, 3):
            lights.wall_lamp(scene, x, 3.6)
    with scene.at(y=6, roll=1.5):
        scene.box((0, -0.3, 0), (8, 9.3, 8), surfaces.brick('#d89070'), 'Wall',
                  0.9)
        scene.box((0, 9, 0), (8.6, 6, 8.6), surfaces.plaster(WALLS[0]), 'Wall')
        for y in (-0.2, 8.6, 14.8):
            scene.box((0, y, 0), (9.4, 0.6, 9.4), STONE)
        scene.lathe((0, 15.4, 0), [(7.2, 0), (3.6, 2.6), (1.4, 7), (0, 12)],
                    surfaces.shingles('#48a098'), 4)
        for which in range(4):
            with side(scene, which, 8.6, 8.6):
                props.round_plate(scene, (0, 12, -0.15), 2.6,
                                  pictures.clock().glowing(), 16)
                scene.lamp((0, 12, -2), lights.WARM, 7, 0.9)
                scene.panel(0, 1.2, 0.1, 4.8, 6.6, pictures.poster(which % 3))
                scene.lamp((0, 2, -3), lights.WARM, 9, 1)


def fountain(scene):
    """A basin of something green, under a stone spire."""
    scene.lathe((0, 0, 0), [(3.9, 0), (4.1, 0.9), (3.4, 0.9), (3.4, 0.6)],
                STONE, 10, 'Wall')
    scene.face([(x, 0.62, z) for x, z in ring(3.45, 10)],
               surfaces.leaves('#60f0a0').glowing())
    scene.lathe((0, 0.5, 0), [(1, 0), (0.5, 1.4), (1.8, 2.1), (0.45, 2.1),
                              (0.3, 3.4), (0.9, 3.8), (0.2, 3.8), (0, 5.2)],
                STONE, 8, 'Wall')
    for x, z in ring(1.6, 4):
        scene.beam((x, 2.6, z), (x * 1.25, 0.6, z * 1.25), 0.12,
                   lights.bulb_paint('#90ffc0'), sides=3)
        scene.lamp((x * 1.6, 1.7, z * 1.6), lights.SICK, 7, 0.45)


def chapel(scene):
    """A steep-roofed chapel with stained glass."""
    size, glass = (11, 13), pictures.leaded('stained').glowing()
    slate = surfaces.shingles('#6878a8')
    scene.box((0, 0, 0), (size[0], 6.5, size[1]), STONE, 'Wall')
    buildings.roof(scene, size, 6.5, buildings.pitched(6.5), slate, STONE)
    scene.box((0, 11, -4), (2.4, 4.5, 2.4), STONE)
    scene.lathe((0, 15.5, -4), [(2.3, 0), (0.9, 1.6), (0, 6)], slate, 4)
    for which in range(4):
        with side(scene, which, *size) as length:
            for x in bays(length, 4):
                scene.box((x + 1.9, 0, -0.3), (0.9, 5.5, 1.2), STONE,
                          taper=0.5)
                if x or which != FRONT:
                    scene.face([(x - 0.7, 2, -0.1), (x + 0.7, 2, -0.1),
                                (x + 0.7, 4.4, -0.1), (x, 5.4, -0.1),
                                (x - 0.7, 4.4, -0.1)], glass, 'Glass')
                    scene.lamp((x, 3, -1.4), '#e070d0', 6, 0.7)
    with side(scene, FRONT, *size):
        buildings.doorway(scene, 0,
                          pictures.window('sick', 'lurker').glowing(),
                          (2.2, 3.4), STONE)
        props.round_plate(scene, (0, 7.6, -0.1), 1.7, glass)
        scene.lamp((0, 2, -2), lights.SICK, 11, 1)


def grave(scene):
    """A leaning headstone."""
    with scene.at(lean=0.16):
        props.coachwork(scene, [(-0.45, 0), (0.45, 0), (0.5, 1), (0.25, 1.35),
                                (-0.25, 1.35), (-0.5, 1)], 0.12,
                        pictures.epitaph(), 'Wall')


def _churchyard(scene):
    scene.floor((14, 13, 41, 41), surfaces.grass('#689870'), 2)
    scene.floor((25, 13, 33, 27), PAVING, 3)
    scene.put(chapel, 31, 33.5)
    for corners in ([(25, 13), (14, 13), (14, 20)], [(14, 25), (14, 41),
                                                     (20, 41)],
                    [(33, 13), (41, 13), (41, 20)], [(41, 25), (41, 41)]):
        props.fence(scene, corners, cutouts.railing('#585870'), 2.1, STONE,
                    'Iron')
    for x, z in ((17, 16), (20, 17), (22.5, 15.5), (17, 28), (20, 30),
                 (17, 33), (21, 35), (35.5, 16), (38.5, 17), (36, 19),
                 (22, 26.5)):
        scene.put(grave, x, z, scene.jitter(20))
        scene.put(plants.weeds, x + 0.6, z - 0.3)
    for x, z in ((17.5, 38), (39, 26), (16, 18.5)):
        scene.put(plants.dead_tree, x, z)
    for x in (24, 34):
        scene.put(props.pumpkin, x, 12)


def _market(scene):
    scene.floor((-41, -41, -22.7, -21), surfaces.flagstones('#c0a080'), 1)
    for x, z, yaw, colour in ((-38.5, -36, -90, pictures.RED),
                              (-38.5, -25, -90, pictures.TEAL),
                              (-27, -39, 180, pictures.TEAL),
                              (-24, -27, 90, pictures.RED)):
        scene.put(props.stall, x, z, yaw, colour,
                  pictures.books() if z > -30 else None)
    scene.put(props.cart, -35, -39.5, 15)
    scene.put(plants.tree, -40, -40)
    for z in (-36, -25):
        lights.festoon(scene, (-40, 3.6, z), (-21, 6, z + 2))


def _square(scene):
    ground.patch(scene, (0, 2), 13.5, surfaces.flagstones('#c8a890'))
    ground.patch(scene, (0, 2), 6, surfaces.cobbles('#c08878'), 3)
    scene.put(fountain, 0, 2)
    scene.put(clock_tower, 0, 29.5)
    scene.box((0, 0, 37.5), (10, 4, 6), STONE, 'Wall')
    # The booksellers on the west side; the east stall is pasted with bills.
    for x, z, yaw in ((-17.5, -10, -90), (-17.5, 13, -90), (17.5, -5, 90)):
        scene.put(props.stall, x, z, yaw,
                  scene.pick((pictures.RED, pictures.TEAL)),
                  pictures.books() if x < 0 else None)
    for x, z in ((-12, 20), (10.5, 19), (-17, -18)):
        scene.put(plants.tree, x, z)
    for x, z in ring(15.5, 4):
        scene.put(lights.street_lamp, x, z + 2)
    for end in ((-21, 7, 12), (-12, 7, 25), (21, 7, 2)):
        lights.festoon(scene, (0, 8.5, 25), end)
    with plot(scene, (5, -27, 20, -21), 180) as size:
        _guild_hall(scene, *size)


def _guild_hall(scene, width, depth):
    """A flat-roofed hall, whose roof is the sniper's perch."""
    scene.box((0, 0, 0), (width, 8, depth), surfaces.brick('#d08468'), 'Wall',
              top=STONE)
    for which in (0, 1, 3):
        with side(scene, which, width, depth) as length:
            buildings.ledge(scene, 0, 7.6, length + 0.6, STONE, 0.7, 0.3)
            for x in bays(length, 3):
                buildings.window(scene, x, 5.2, sill=STONE)
                if x:
                    buildings.window(scene, x, 1.2, sill=STONE)
    with side(scene, FRONT, width, depth):
        buildings.doorway(scene, 0, pictures.gloom(), (2.2, 2.9), STONE)
        buildings.board(scene, 0, 3.4, 5.4,
                        pictures.sign('GUILD HALL', '#303c78', pictures.GOLD))
        lights.wall_lamp(scene, 4.4, 3.6)


def town_gate(scene):
    """The barred south gate between two turrets."""
    scene.box((0, 0, 3), (10, 9, 4), STONE, 'Wall')
    with scene.at(z=1):
        buildings.doorway(scene, 0, pictures.gloom(), (4.8, 4.8), STONE)
        scene.panel(0, 2.4, -0.3, 4.8, 2.4, cutouts.railing('#706878'))
        buildings.board(scene, 0, 5.8, 6, pictures.marquee(
            'HOLLOW FAIR', pictures.RED).glowing())
    for x in (-5.4, 5.4):
        scene.lathe((x, 0, 2), [(2.6, 0), (2.2, 9), (2.7, 10)], STONE, 8,
                    'Wall')
        scene.lathe((x, 10, 2), [(3.2, 0), (1.3, 2.4), (0, 6.5)],
                    surfaces.shingles(ROOFS[0]))
        scene.put(props.brazier, x * 0.7, -0.9)


def _outer_rows(scene):
    """Houses all round, each side broken by a dead-end yard."""
    for yaw, yard in ((0, 9), (90, -8), (180, 24), (270, -19)):
        spans = [(-51, yard - 2.5), (yard + 2.5, 51)]
        if yaw == 180:
            spans[:1] = [(-51, -7.5), (7.5, yard - 2.5)]
        with scene.at(yaw=yaw):
            for start, end in spans:
                buildings.row(scene, (start, 51), (end, 51), 8, house, 8.5)
                ground.line_with(scene, (start, 50.1), (end, 50.1), CLUTTER, 8)
            scene.floor((-49.3, 49.3, 51, 51), PAVING, 2)
            props.wall(scene, [(yard - 3, 59), (yard + 3, 59)], STONE, 4)
            scene.lamp((yard, 2.5, 57), lights.SICK, 8, 0.9)
            scene.box((55, 0, 55), (8, 9, 8), STONE, 'Wall')
            for x in (-38, -13, 15, 40):
                scene.put(lights.street_lamp, x, 49.4)
            for x, string in ((-32, lights.festoon), (-12, lights.bunting),
                              (34, lights.bunting)):
                if yaw != 0 or x < 0:
                    string(scene, (x, 6.2, 51), (x + 2, 6.2, 41))
    scene.put(town_gate, 0, -51, 180)


def build(scene):
    """Lays out the district."""
    ground.terrain(scene, surfaces.cobbles('#a098a8'), (-59, -59, 59, 59))
    for area in BLOCKS:
        _block(scene, area)
    for part in (_square, _market, _churchyard, _outer_rows):
        part(scene)
    for x, z in ((-4, -38), (4, -24), (-30, 5), (-39, -2), (24, -14),
                 (38, -20), (36, 5), (13, 33), (-22, 24), (21, -29),
                 (-30, -18)):
        scene.put(lights.street_lamp, x, z)
    for start, end in (((-5, 6.3, -36), (5, 6.3, -34)),
                       ((-34, 6.3, -3), (-36, 6.3, 6)),
                       ((30, 6.3, -21), (32, 6.3, -13))):
        lights.festoon(scene, start, end)
    lights.bunting(scene, (-5, 6.4, -27), (5, 6.8, -25))
    for x, z, yaw in ((-49, -30, 82), (33, -49, 8), (49, 18, 100),
                      (-10, 49, 0)):
        scene.keep_clear(x, z, 2.5)
        scene.put(props.car, x, z, yaw)
    for area in BLOCKS:
        buildings.surround(scene, area, CLUTTER, 7.5)
    ground.stain(scene, (-50, -50, 50, 50), 190, (
        cutouts.litter(*plants.AUTUMN), cutouts.litter(*plants.AUTUMN),
        cutouts.puddle('#606890')))
    ground.belt(scene, 70, 40,
                lambda scene: buildings.far_house(scene, WALLS, ROOFS))
