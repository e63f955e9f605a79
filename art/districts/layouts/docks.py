"""The Docks: warehouses, container stacks and cranes along a moonlit quay."""

from districts.kit import (buildings, cutouts, ground, lights, pictures, props,
                           surfaces)
from districts.kit.buildings import bays, side
from districts.kit.lights import COLD, IRON, WARM
from districts.kit.scene import Mood, ring

MOOD = Mood(fog='#3c5c94', zenith='#0c1638', shadow='#8094c4', moon='#485868',
            moon_yaw=-8)
QUAY = 36  # z of the water's edge
WATER_LEVEL = -0.9
PIER = (12, QUAY, 22, 64)
CARGO = (('#d85840', 'RED HERRING'), ('#3898b8', 'DEEP SIX LINES'),
         ('#e8b038', 'HOLLOW FAIR'), ('#58a868', 'DAVY & JONES'),
         ('#e08038', 'LIVE ANIMALS'))
CONTAINER = (7, 2.8, 3)
YELLOW = surfaces.plates('#f0b030')
BRICK = surfaces.brick('#c87058')
STEEL = surfaces.plain('#8898b0')
STONE = surfaces.stone('#a8a8b0')

PLACES = {
    'gate': (0, -49), 'dock_road': (0, -28), 'apron': (-4, 8),
    'apron_south': (0, -8), 'quay_west': (-48, 29), 'ship_side': (-28, 29),
    'quay': (0, 29), 'pier_foot': (17, 31), 'pier': (17, 47),
    'pier_end': (17, 59), 'quay_east': (48, 29), 'fish_market': (-35, 11),
    'west_road_n': (-47, 10), 'west_road': (-47, -7), 'sw_corner': (-47, -43),
    'net_street': (-28, -7), 'tar_alley': (-25, -25),
    'south_road_w': (-25, -43), 'south_road_e': (24, -43),
    'se_corner': (47, -43), 'tank_yard': (35, -29), 'ring_sw': (17, -16),
    'ring_se': (46, -16), 'ring_ne': (46, 10), 'ring_nw': (17, 10),
    'stack_gap': (31.5, -3), 'cargo_gap': (36, 19), 'west_alley': (-56, -16),
    'south_alley': (-29, -53), 'east_alley': (55, -5), 'perch': (9, 8, -21),
    'flight_1': (0, 12, -44), 'flight_2': (0, 12, -4),
    'flight_3': (-16, 11, 12), 'flight_4': (0, 10, 44),
    'flight_5': (20, 11, 48), 'flight_6': (20, 13, 12),
    'flight_7': (46, 13, 8), 'flight_8': (47, 14, -43),
}
VIEWS = ((0, 1.7, -38, 0, -3), (4, 1.7, 14, -50, -6), (-50, 1.7, 28, 80, -5),
         (17, 1.7, 30, 0, -4), (17, 1.7, -18, 25, -2), (-22, 1.7, 8, -75, 0),
         (9, 9.7, -21, -15, 9), (20, 12, 48, 200, 14), (-44, 1.7, -43, 80, -2))


def drums(scene):
    """Two steel drums: blue, unlike the ones that blow up."""
    for x, tint in ((-0.5, '#4888c8'), (0.5, '#58a098')):
        with scene.at(x, scene.jitter(0.2)):
            props.bin_can(scene, tint)


def rope_coil(scene):
    """A hawser, coiled."""
    scene.lathe((0, 0, 0), [(0.75, 0), (0.7, 0.45), (0.35, 0.5), (0.3, 0.1)],
                surfaces.siding('#d8b878'), 7)


CLUTTER = (props.crates, props.crates, props.barrels, props.sacks, drums,
           rope_coil)


def container(scene):
    """A shipping container, side on."""
    tint, words = scene.pick(CARGO)
    length, height, depth = CONTAINER
    scene.box((0, 0, 0), CONTAINER, surfaces.corrugated(tint), 'Iron')
    frame = surfaces.plain(tint).shaded(0.62)
    for which in range(4):
        with side(scene, which, length, depth) as span:
            for y in (0, height - 0.2):
                scene.panel(0, y, -0.04, span, 0.2, frame)
            for x in (-span / 2 + 0.1, span / 2 - 0.1):
                scene.panel(x, 0, -0.05, 0.24, height, frame)
            if which % 2:
                scene.panel(0, 0, -0.05, 0.2, height, STEEL)
            elif scene.chance(0.7):
                scene.panel(0, 1.1, -0.05, 4, 0.9, pictures.sign(words, tint))
            else:
                buildings.bill(scene, scene.jitter(2), 0.5)


def stack(scene, high):
    """Containers piled carelessly."""
    for level in range(high):
        with scene.at(scene.jitter(0.25), 0, scene.jitter(1 + 2 * level),
                      level * CONTAINER[1]):
            container(scene)


def warehouse(scene, size, words, tint, sides=range(4)):
    """A brick-footed iron shed with a loading door in each gable."""
    height = scene.random.uniform(6.2, 7.6)
    wall = surfaces.corrugated(tint) if tint else BRICK
    buildings.shed(scene, size, height, buildings.pitched(size[0] * 0.24),
                   wall,
                   surfaces.corrugated(scene.pick(('#a86858', '#7088a0'))),
                   IRON)
    for which in sides:
        with side(scene, which, *size) as length:
            scene.panel(0, 0, -0.04, length, 1.5, BRICK if tint else STONE)
            if which % 2:
                _flank(scene, length)
            else:
                _loading_front(scene, length, height, words)


def _flank(scene, length):
    for index, x in enumerate(bays(length, 4)):
        light = scene.pick(('warm', 'warm', 'dark'))
        glass = pictures.leaded(light)
        scene.panel(x, 3.5, -0.06, 2.4, 1.8,
                    glass.glowing() if light == 'warm' else glass)
        scene.box((x - 1.9, 0, 0), (0.45, 6, 0.5), BRICK)
        if index % 3 == 1:
            buildings.doorway(scene, x, frame=IRON)
            lights.wall_lamp(scene, x + 1.3, 2.8)
        elif scene.chance(0.5):
            buildings.bill(scene, x, 1.2)


def _loading_front(scene, length, height, words):
    door = scene.pick((pictures.gloom(), pictures.braced('#50809c', '#88b0c0'),
                       pictures.slats().tinted('#e0b048')))
    buildings.doorway(scene, 0, door, (4.4, 4), YELLOW)
    buildings.board(scene, 0, 4.7, 7, pictures.sign(words, '#283858'))
    props.round_plate(scene, (0, height + 1.2, -0.08), 0.8,
                      pictures.leaded('warm').glowing())
    lights.wall_lamp(scene, 3.2, 3.7)
    scene.lamp((0, 5, -2), WARM, 5, 0.7)
    buildings.bill(scene, -3.6, 1)
    for x in (-length / 2 + 1.6, length / 2 - 1.6):
        buildings.window(scene, x, 1.9, sill=IRON)


def truss(scene, start, end, thickness, tint='#f0b030'):
    """A lattice girder."""
    scene.beam(start, end, thickness, cutouts.lattice(tint))


def crane(scene):
    """A portal crane that can be walked under, its jib over the water."""
    for x, z in ring(6, 4):
        scene.box((x, 0, z), (1.3, 1, 1.8), surfaces.stripes(
            '#ffffff', '#302838', pictures.GOLD), 'Iron')
        scene.beam((x, 1, z), (x * 0.55, 8, z * 0.55), 0.75, YELLOW, 'Iron')
        scene.keep_clear(x, z, 1)
    scene.box((0, 8, 0), (6, 0.8, 6), YELLOW, 'Iron')
    lights.lantern(scene, (0, 7.2, 0), reach=16, power=1.7)
    truss(scene, (0, 8.8, 0), (0, 13, 0), 2.4)
    with scene.at(y=13, yaw=scene.jitter(25)):
        scene.box((0, 0, -0.8), (3.6, 2.8, 5.5),
                  surfaces.corrugated('#d85840'), 'Iron')
        for which in range(4):
            with scene.at(z=-0.8), side(scene, which, 3.6, 5.5):
                scene.panel(0, 1.1, -0.05, 2.2, 1.2,
                            pictures.leaded('warm').glowing())
        truss(scene, (0, 1, 2), (0, 10, 16), 1.4)
        for start, end in (((0, 2.8, -2), (0, 7, -1)),
                           ((0, 7, -1), (0, 10, 16)),
                           ((0, 10, 16), (0, 1.5, 16))):
            scene.beam(start, end, 0.16, IRON, sides=3)
        scene.box((0, -0.9, 16), (2.4, 2.4, 2.4), props.CRATE)
        lights.bulb(scene, (0, 10.9, 16), '#ff5040', 0.4)


def hull(scene, length, beam, height, paint):
    """A hull along x, its bow to the right."""
    outline = ((-0.46, -0.5), (-0.15, -0.5), (0.15, -0.5), (0.36, -0.36),
               (0.5, 0), (0.36, 0.36), (0.15, 0.5), (-0.15, 0.5), (-0.46, 0.5),
               (-0.5, 0))
    loops = [[(x * length * flare, y, z * beam * flare) for x, z in outline]
             for y, flare in ((WATER_LEVEL, 0.86), (height * 0.2, 0.9),
                              (height * 0.85, 0.99), (height, 1))]
    for index, strake in enumerate(('#c84838', None, '#f0e8d8')):
        scene.loft(loops[index:index + 2],
                   paint.tinted(strake) if strake else paint, 'Iron',
                   surfaces.plaster('#987858') if index == 2 else None)


def freighter(scene):
    """The ship that brought the fair."""
    white = surfaces.plates('#f0ece0')
    hull(scene, 50, 13, 5, surfaces.plates('#486888'))
    for level, width in enumerate((13, 10, 7)):
        with scene.at(-14, y=5 + level * 2.8):
            scene.box((0, 0, 0), (width, 2.6, 9 - level), white, 'Iron')
            scene.box((0, 2.6, 0), (width + 1, 0.2, 10 - level), STEEL)
            for which in (0, 1):
                with side(scene, which, width, 9 - level) as length:
                    for x in bays(length, 2):
                        buildings.window(scene, x, 1, size=(1, 1), sill=None)
    with scene.at(-15, y=13.5, roll=6):
        scene.lathe((0, 0, 0), [(1.8, 0), (1.7, 3.2)],
                    surfaces.plates('#e05038'))
        scene.lathe((0, 3.2, 0), [(1.75, 0), (1.7, 1.2)], IRON, top=IRON)
    with scene.at(y=5):
        ground.place(scene, stack, ((-2, -2), (6, 2)), 2)
        ground.place(scene, stack, ((6, -2.2), (-2, 2)), 1)
    scene.beam((15, 5, 0), (15, 17, 0), 0.5, white, tip=0.4)
    for end in ((-14, 14, -3), (24.5, 5.5, 0)):
        lights.festoon(scene, (15, 17, 0), end)
    with scene.at(z=-6.45):
        scene.panel(0, 2.2, 0, 9, 1.9, pictures.sign('MARY MORBID', '#284058'))
        for x in (-20, -17, -14, -11, -8):
            props.round_plate(scene, (x, 3, 0), 0.4,
                              lights.bulb_paint('#ffd070'), 8)
    for x in (-14, 0, 12):
        scene.lamp((x, 7, -8), WARM, 11, 1)


def trawler(scene):
    """A fishing boat."""
    with scene.at(roll=scene.jitter(3)):
        hull(scene, 12, 4.2, 1.2,
             surfaces.siding(scene.pick(('#48a8a0', '#e0a840'))))
        scene.box((-2, 1.2, 0), (3, 2.3, 2.4), surfaces.siding('#f0e8d8'))
        scene.box((-2, 2.3, 0), (3.05, 0.8, 2.45),
                  pictures.window('warm', '').glowing())
        scene.box((-2, 3.5, 0), (3.6, 0.3, 3), surfaces.plain('#c84838'))
        scene.beam((1.5, 1, 0), (1.5, 7.5, 0), 0.22, props.WOOD)
        lights.bunting(scene, (-5.5, 2.5, 0), (1.5, 7.4, 0))
        lights.lantern(scene, (1.9, 4.5, 0))


def lighthouse(scene):
    """The landmark at the end of the pier."""
    scene.lathe((0, WATER_LEVEL, 0), [(7.5, 0), (6, 1)], STONE, 10, top=STONE)
    for band in range(5):
        scene.lathe((0, band * 3.4, 0),
                    [(4 - band * 0.35, 0), (3.65 - band * 0.35, 3.4)],
                    surfaces.plaster(('#fff4e0', '#e84838')[band % 2]), 10,
                    'Wall')
        scene.lamp((0, band * 4 + 2, -7), WARM, 9, 0.7)
    scene.lathe((0, 17, 0), [(2.2, -0.6), (3.3, 0.3)], IRON, 10, top=IRON)
    scene.lathe((0, 17.3, 0), [(1.8, 0), (1.8, 2.6)],
                lights.bulb_paint('#fff0a0'))
    scene.lathe((0, 19.9, 0), [(0, 0), (2.6, 0), (0, 2.4)],
                surfaces.plain('#c84838'))
    lights.shine(scene, (0, 18.6, 0), WARM, 9, halo=8)
    with scene.at(z=-3.9):
        buildings.doorway(scene, 0, pictures.gloom(), frame=STONE)


def sea_stack(scene):
    """A crag out in the bay."""
    for _ in range(3):
        with scene.at(scene.jitter(8), scene.jitter(5), scene.jitter(90),
                      WATER_LEVEL, scene.random.uniform(0.5, 1.4), lean=0.2):
            scene.lathe((0, 0, 0), [(6, 0), (4, 2.5), (3, 7), (0, 8.5)],
                        surfaces.plaster('#607088'), 5)


def cargo(scene):
    """The fair's luggage, piled under a lamp."""
    scene.box((0, 0, 0), (2.3, 2.3, 2.3), props.CRATE, 'Barrel')
    with scene.at(z=-1.15):
        buildings.bill(scene, 0, 0.3, 1.7)
    scene.put(props.crates, 2.1, -0.2, 10)
    scene.put(props.barrels, -2, 0, 70)
    scene.put(props.sacks, 0, 1.8)
    lights.lantern(scene, (0.5, 2.6, 0), reach=12)


def office(scene, size):
    """The harbour master's, whose flat roof is the sniper's perch."""
    scene.box((0, 0, 0), (size[0], 8, size[1]), BRICK, 'Wall', top=STONE)
    for which in range(4):
        with side(scene, which, *size) as length:
            buildings.ledge(scene, 0, 7.6, length + 0.5, STONE, 0.7)
            buildings.doorway(scene, 0, frame=STONE)
            buildings.board(scene, 0, 3.1, 4.6,
                            pictures.sign('HARBOUR MASTER', '#283858'))
            for x in bays(length, 2.8):
                buildings.window(scene, x, 5.2, sill=STONE)
                if abs(x) > 2:
                    buildings.window(scene, x, 1.2, sill=STONE)


BUILDINGS = (
    (warehouse, (-42, -38, -27, -12), 0, 'COLD STORE', '#78b0c0'),
    (warehouse, (-23, -38, -6, -12), 0, 'BONDED No. 3', None),
    (warehouse, (6, -38, 20, -28), 90, 'ROPE & TAR', '#c89858'),
    (office, (5.5, -28, 14, -20), 0),
    (warehouse, (-62, -48, -52, -33), 270, 'SALT', None, (0,)),
    (warehouse, (-62, -33, -52, -18), 270, 'CHANDLER', '#88b088', (0, 1)),
    (warehouse, (-62, -14, -52, 2), 270, 'SMOKEHOUSE', '#c87060', (0, 3)),
    (warehouse, (-62, 2, -52, 20), 270, 'THE DROWNED RAT', None, (0, 1)),
    (warehouse, (-52, -58, -31, -48), 180, 'CANNERY', '#8898c8', (0, 3)),
    (warehouse, (-27, -58, -7, -48), 180, 'CUSTOMS', None, (0, 1, 3)),
    (warehouse, (7, -58, 29, -48), 180, 'COLD STORE', '#88b088', (0, 1)),
    (warehouse, (29, -58, 52, -48), 180, 'CANNERY', '#c87060', (0,)),
    (warehouse, (52, -48, 62, -28), 90, 'SALT', '#78b0c0', (0, 3)),
)
# x, z, yaw, containers high
STACKS = ((26, -9.5, 0, 2), (37, -9.5, 0, 3), (26, -6.4, 0, 1),
          (37, -6.4, 0, 2), (24, -1, 90, 2), (27.2, -1, 90, 3),
          (36, -1, 90, 1), (39.2, -1, 90, 2), (26, 4.2, 0, 1), (37, 4.2, 0, 2),
          (29, 17, 0, 2), (29, 20.2, 0, 1), (43, 17.5, 0, 1), (43, 20.6, 0, 2),
          (53.5, -24, 90, 3), (53.5, -17, 90, 2), (53.5, -10.5, 90, 2),
          (58.5, -5, 90, 2), (53.5, 0.5, 90, 3), (53.5, 7.6, 90, 2),
          (53.5, 14.7, 90, 3), (53.5, 22, 90, 2), (55, 31, 90, 2),
          (-55, 24, 90, 2), (-55, 31.5, 90, 1), (-17, -4, 12, 1),
          (8, 19, -15, 1))


def _waterfront(scene):
    with scene.at(y=WATER_LEVEL):
        sea = surfaces.water('#4890c0')
        scene.floor((-96, QUAY, 96, 96), sea, 0, cell=24)
        for area in ((-168, QUAY, -96, 168), (96, QUAY, 168, 168),
                     (-96, 96, 96, 168)):
            scene.floor(area, sea, 0, cell=40)
        scene.panel(0, 0, QUAY, 190, -WATER_LEVEL, STONE, both=True)
    scene.floor((-58, 23, 58, QUAY), surfaces.cobbles('#a0a0b0'), 1)
    scene.floor(PIER, surfaces.decking('#b89068'), 1, 'Ground')
    for z in (26.2, 28):
        scene.floor((-58, z, 58, z + 0.16), surfaces.asphalt('#485068'), 2)
    for x in range(-52, 56, 6):
        if not PIER[0] - 1 < x < PIER[2] + 1:
            scene.lathe((x, 0, QUAY - 0.6), [(0.36, 0), (0.24, 0.55),
                                             (0.42, 0.7), (0, 0.9)], IRON, 6)
    for x in PIER[::2]:
        for z in range(QUAY, PIER[3] + 1, 4):
            scene.beam((x, WATER_LEVEL, z), (x + scene.jitter(0.1), 1.2, z),
                       0.45, props.WOOD)
            scene.box((x, 1.2, z), (0.5, 0.15, 0.5), props.WOOD, taper=0)
        scene.beam((x, 0.85, QUAY), (x, 0.85, PIER[3]), 0.12, props.HAY)
        scene.beam((x, -0.15, QUAY), (x, -0.15, PIER[3]), 0.45,
                   props.DARK_WOOD)
    ground.place(scene, lights.street_lamp,
                 ((12.8, 42), (21.2, 50), (12.8, 58)))
    scene.put(props.gateway, 17, QUAY, 0, 10,
              pictures.marquee('DEAD END PIER', '#205888').glowing())
    scene.put(lighthouse, 17, 69)
    scene.put(freighter, -28, 44)
    ground.place(scene, trawler,
                 ((32, 40, 5), (47, 41, 170), (27, 55, 80), (6, 54, 100)))
    ground.place(scene, crane, ((-38, 29), (-14, 29), (36, 29)))
    ground.line_with(scene, (-52, 34), (10, 34), CLUTTER, 6)
    ground.line_with(scene, (24, 34), (52, 34), CLUTTER, 6)
    with scene.backdrop():
        for x, z in ring(92, 30):
            if z > 44:
                scene.put(sea_stack, x, z + 12)


def _fish_market(scene):
    scene.floor((-43, 0, -24, 21), surfaces.decking('#a88868'), 1)
    for x, z, yaw in ((-40, 19, 0), (-34, 19.5, 0), (-27, 19, 0),
                      (-40, 2, 180), (-28, 2, 180)):
        scene.put(props.stall, x, z, yaw,
                  scene.pick(('#3868b0', pictures.TEAL)))
    scene.put(props.gateway, -23.5, 10.5, 90, 10,
              pictures.sign('FISH MARKET', '#205888'))
    for z in (5.5, 15.5):
        lights.festoon(scene, (-52, 6, z), (-23.5, 6.2, z))
    ground.place(scene, props.barrels, ((-31, 2), (-37, 20), (-24, 18)))


def _yards(scene):
    for x, z, yaw, high in STACKS:
        scene.put(stack, x, z, yaw, high)
    for x, z in ((28, -34), (42, -34)):
        scene.put(buildings.silo, x, z, 0, 4.2, 7.5,
                  surfaces.plates('#e0dcd0'), surfaces.plates('#d85840'))
    scene.put(buildings.silo, 27, -24, 0, 2.6, 5, surfaces.plates('#58a098'),
              STEEL)
    scene.beam((28, 5.5, -34), (42, 5.5, -34), 0.6, YELLOW, sides=6)
    props.wall(scene, [(-59, 36), (-59, -55), (59.8, -55), (59.8, 36)], BRICK,
               3.6)
    scene.put(props.gateway, 0, -53, 0, 12,
              pictures.marquee('HOLLOW DOCKS', '#205888').glowing(), YELLOW)
    with scene.at(0, -54.6, 180):
        buildings.doorway(scene, 0, pictures.braced('#50809c', '#88b0c0'),
                          (7, 3.6), IRON)
    ground.place(scene, lights.pole_lamp, (
        (21.5, -11, 60), (41.5, -11.5, -40), (21.5, 6, 120), (41.5, 6.5, 220),
        (-20, 20, -30), (3, 22, 20), (-9, -10, 180), (35, -38, 0),
        (50, 24, 60), (-50, 23, -120), (-41, -40, 0), (-14, -40, 0),
        (-43.5, -22, 90), (50.5, -36, 90), (-34, -10, 180)), WARM, STEEL)
    ground.place(scene, lights.pole_lamp,
                 ((40, -23, 20), (33.5, 3, 90), (12, 4, 90)), COLD, STEEL)
    ground.place(scene, props.brazier, ((-21, -1), (-50, -15), (11, 16),
                                        (-28, -50), (56, -7)), room=1)
    ground.place(scene, cargo, ((10, -6, 80), (-19, 14, -60), (10, 9, 100),
                                (-8, 21, 0), (34, -21, 180)), room=2.8)
    lights.festoon(scene, (-20, 5.7, 20), (3, 5.7, 22))
    lights.festoon(scene, (3, 5.7, 22), (12, 5.7, 4))
    lights.festoon(scene, (-9, 5.7, -10), (5.5, 6.5, -20))
    ground.place(scene, props.car, ((-4, -44, 70), (16, -22, 30)), room=2.5)
    scene.keep_clear(51.5, -5, 2.5)
    for area in ((22.5, -11, 41, 5.7), (25.5, 15.5, 46.5, 22),
                 (-20.5, -5.5, -13.5, -2.5), (52, -27, 56, 26)):
        buildings.surround(scene, area, CLUTTER, 8)
    stripe = surfaces.asphalt('#ffd858')
    for z in range(-50, -8, 6):
        scene.floor((-0.15, z, 0.15, z + 3), stripe)
    ground.patch(scene, (-4, 8), 10.4, stripe)
    ground.patch(scene, (-4, 8), 10, surfaces.flagstones('#a09088'), 3)
    for start, end in (((-6, 6, -32), (6, 6, -33)), ((-52, 6, -26),
                                                     (-42, 6, -24))):
        lights.festoon(scene, start, end)
    for z in (-9, 3):
        lights.festoon(scene, (40.5, 5.4, z), (52, 5.4, z - 2))
    lights.bunting(scene, (-14, 6, -48), (-12, 6, -38))


def build(scene):
    """Lays out the district."""
    ground.terrain(scene, surfaces.asphalt('#78808c'), (-59, -55, 60, QUAY),
                   QUAY)
    scene.floor((-52, -48, -6, -2), surfaces.cobbles('#a09898'), 0.5)
    buildings.fill(scene, BUILDINGS)
    for part in (_waterfront, _fish_market, _yards):
        part(scene)
    for _, area, *_ in BUILDINGS:
        buildings.surround(scene, area, CLUTTER, 7)
    ground.stain(scene, (-22, -48, 52, 32), 130,
                 (cutouts.manhole(), cutouts.puddle('#587098'),
                  cutouts.puddle('#505870'),
                  cutouts.litter('#d8d0b8', '#b89868')))
    for radius in (70, 84):
        ground.belt(scene, radius, 36,
                    lambda scene: buildings.far_house(scene,
                                                      ('#a88078', '#8090a8'),
                                                      ('#586888', '#885858')),
                    lambda x, z: z > QUAY - 7)
