"""The Hospital: green-lit wards, a hedged garden and a quarantine camp."""

from districts.kit import (buildings, cutouts, ground, lights, pictures,
                           plants, props, surfaces)
from districts.kit.buildings import FRONT, bays, side
from districts.kit.lights import COLD, IRON, SICK, WARM
from districts.kit.scene import Mood, ring

MOOD = Mood(fog='#386c74', zenith='#0c1c30', shadow='#7494ac', moon='#445858',
            moon_yaw=40)
TRIM = surfaces.plaster('#f0ece0')
BRICK = surfaces.brick('#c87860')
MINT, IVORY = surfaces.plaster('#b8e0c8'), surfaces.plaster('#f4e4c0')
DADO = surfaces.tiles('#58b0a0')
STEEL = surfaces.plain('#b8c8d0')
PAVING = surfaces.flagstones('#b4b8ac')
LAWN = surfaces.grass('#64a068')
HEDGE = surfaces.leaves('#58a060')
ROAD_PAINT = surfaces.asphalt('#fff0b0')
STOREY = 3.5

PLACES = {
    'gate': (0, -49), 'drive': (0, -30), 'crossing': (0, -11),
    'forecourt_west': (-11, 4), 'forecourt_east': (11, 4),
    'main_door': (0, 15), 'cross_road_w': (-35, -10),
    'cross_road_e': (37, -10), 'west_end': (-52, -10), 'east_end': (52, -10),
    'west_lane': (-35, 16), 'garden': (-47, 8), 'garden_north': (-47, 32),
    'nw_corner': (-35, 43), 'back_lane': (0, 43), 'ne_corner': (37, 43),
    'morgue_door': (-20, 45), 'boiler_yard': (29, 53),
    'laundry_alley': (-7, 53), 'ambulance_bay': (37, 12),
    'east_alley': (52, 26), 'ward_lane_w': (-39, -30),
    'ward_lane_e': (-21, -30), 'ward_end': (-30, -48), 'sw_corner': (-51, -48),
    'helipad': (27, -28), 'camp_gate': (8, -28), 'camp_north': (27, -17),
    'camp_south': (27, -46), 'camp_east': (44, -28), 'se_corner': (48, -51),
    'perch': (24, 10.5, 3), 'flight_1': (0, 11, -48), 'flight_2': (0, 11, -10),
    'flight_3': (-36, 12, -9), 'flight_4': (-38, 14, 43),
    'flight_5': (38, 14, 43), 'flight_6': (38, 12, -10),
    'flight_7': (27, 10, -42),
}
VIEWS = ((0, 1.7, -34, 0, -4), (-10, 1.7, -8, 25, -6), (37, 1.7, -8, 5, -2),
         (-47, 1.7, 0, 5, 0), (-21, 1.7, -16, 180, 0), (-34, 1.7, 43, 85, -2),
         (24, 12.2, 3, 180, 16), (-30, 13, -30, 40, 12),
         (10, 1.7, -24, 110, 0))


def gurney(scene):
    """A trolley with something under its sheet."""
    sheet = surfaces.cloth('#e8f4f0')
    scene.box((0, 0.7, 0), (2.1, 0.25, 0.85), sheet)
    scene.box((0.25, 0.95, 0), (1.5, 0.28, 0.7), sheet, taper=0.7)
    scene.box((-0.72, 0.95, 0), (0.45, 0.3, 0.45), sheet, taper=0.5)
    for z in (-0.35, 0.35):
        for x in (-0.8, 0.8):
            scene.beam((x, 0, z), (-x, 0.7, z), 0.07, STEEL, sides=3)
    scene.beam((-1.2, 0, 0.3), (-1.25, 2, 0.3), 0.05, STEEL, sides=3)
    lights.bulb(scene, (-1.12, 1.8, 0.3), '#90ff90')
    scene.box((0, 0, 0), (2.1, 1.1, 0.85), None, 'Iron')


def gas_bottles(scene):
    """Three cylinders."""
    for x, tint in ((-0.45, '#48a8d0'), (0, '#e8e8e0'), (0.5, '#58b878')):
        with scene.at(x, scene.jitter(0.2), lean=0.08):
            scene.lathe((0, 0, 0), [(0.22, 0), (0.22, 1.1), (0.07, 1.28)],
                        surfaces.plates(tint), 6, 'Iron')
            scene.lathe((0, 1.26, 0), [(0.05, 0), (0.13, 0.2)], IRON, 4)


def skip(scene):
    """A bin for clinical waste."""
    scene.box((0, 0, 0), (1.8, 1.15, 1), surfaces.plates('#e8c040'), 'Iron',
              1.12, IRON)
    scene.panel(0, 0.45, -0.58, 1.5, 0.4,
                pictures.sign('BIOHAZARD', '#302838', pictures.GOLD))


def barrier(scene):
    """A striped road block with a warning lamp."""
    scene.box((0, 0, 0), (2.4, 0.55, 0.7), TRIM, 'Wall', 0.85)
    scene.box((0, 0.55, 0), (2.2, 0.45, 0.2),
              surfaces.stripes('#ffffff', pictures.RED, '#ffffff'), 'Wall')
    lights.bulb(scene, (0.8, 1.15, 0), '#ffb030')
    scene.lamp((0.8, 1.4, -0.4), WARM, 3.5, 0.9)


CLUTTER = (gurney, gas_bottles, skip, props.bench, props.bin_can, plants.bush,
           plants.bush, props.crates)


def ambulance(scene):
    """An ambulance, side on, its beacon still burning."""
    body = surfaces.plaster('#fff8ec')
    props.coachwork(scene, [(-2.8, 0.4), (-1, 0.4), (-1, 1.45), (-2.7, 1.25)],
                    1, body)
    scene.box((0.9, 0.4, 0), (3.8, 2.2, 2.2), body, 'Iron', 0.95)
    scene.box((-1.3, 1.35, 0), (1.5, 0.85, 1.95), pictures.window('dark', ''),
              'Glass', 0.8, body)
    props.tyres(scene, (-1.8, 1.7), 1.05, 0.5)
    for yaw, x in ((0, 0.9), (180, -0.9)):
        with scene.at(yaw=yaw):
            scene.panel(x, 1, -1.12, 3.6, 0.55,
                        pictures.sign('AMBULANCE', '#e05828'))
            scene.panel(x, 1.65, -1.11, 0.8, 0.8, pictures.cross())
    scene.box((-0.6, 2.6, 0), (0.4, 0.28, 1.2), lights.bulb_paint('#ff5040'))
    lights.shine(scene, (-0.6, 3.1, 0), '#ff4030', 10, 1.4)
    for z in (-0.7, 0.7):
        lights.bulb(scene, (-2.8, 0.95, z), '#fff8d0', 0.2)
    scene.lamp((-4.6, 0.9, 0), COLD, 6, 0.9)


def _facade(scene, length, floors, light):
    spots = bays(length, 3.4)
    for floor in range(1, floors + 1):
        buildings.ledge(scene, 0, floor * STOREY - 0.2, length + 0.4, TRIM,
                        0.35 if floor < floors else 0.7, 0.25)
    for index, x in enumerate(spots):
        if index % 3 == 0:
            scene.box((x - length / len(spots) / 2, 0, 0),
                      (0.7, floors * STOREY + 0.8, 0.7), TRIM)
        for floor in range(floors):
            if floor == 0 and index % 4 == 1:
                buildings.doorway(scene, x, frame=TRIM)
                if index % 8 == 1:
                    lights.wall_lamp(scene, x + 1.4, 2.8, WARM)
            elif floor == 0 and scene.chance(0.22):
                buildings.bill(scene, x, 1)
            else:
                buildings.window(scene, x, floor * STOREY + 1.25,
                                 scene.pick((light, light, 'warm')),
                                 (1.7, 1.7), sill=TRIM)


def block(scene, size, floors, wall, words=None, sides=range(4)):
    """A flat-roofed hospital building with a tiled foot."""
    width, depth = size
    scene.box((0, 0, 0), (width, floors * STOREY, depth), wall, 'Wall',
              top=surfaces.plaster('#8890a0'))
    for which in sides:
        with side(scene, which, *size) as length:
            scene.panel(0, 0, -0.04, length, 1.15, DADO)
            scene.panel(0, floors * STOREY, -0.1, length, 0.5, TRIM, both=True)
            _facade(scene, length, floors, 'sick')
    scene.box((width / 5, floors * STOREY, depth / 5), (2.6, 1.5, 2),
              pictures.slats().tinted('#a8b8c0'), 'Iron', top=STEEL)
    if words:
        with side(scene, FRONT, *size), scene.at(z=-0.2):
            buildings.board(scene, 0, 3.1, 6.5, pictures.sign(
                words, '#183838', '#90ffd0').glowing())
            scene.lamp((0, 3, -2), SICK, 9, 0.8)


def ward(scene, size, words):
    """A low brick pavilion."""
    buildings.shed(scene, size, 4.2, buildings.pitched(3), BRICK,
                   surfaces.shingles('#58988c'), TRIM)
    for which in range(4):
        with side(scene, which, *size) as length:
            if which % 2 == 0:
                buildings.doorway(scene, 0, pictures.gloom(), (2.2, 2.7), TRIM)
                buildings.board(scene, 0, 4.3, 3.8,
                                pictures.sign(words, '#286860'))
                buildings.bill(scene, -2.8)
                lights.wall_lamp(scene, 2.2, 3)
                continue
            for index, x in enumerate(bays(length, 3.2)):
                if index == 3:
                    buildings.doorway(scene, x, pictures.gloom(), frame=TRIM)
                else:
                    buildings.window(scene, x, 1.2, 'sick', (1.4, 2),
                                     sill=TRIM)


def entrance(scene):
    """The tower with the green cross, and the portico under it."""
    scene.box((0, 0, 2), (12, 19, 6), IVORY, 'Wall', 0.95)
    scene.box((0, 19, 2), (12.6, 0.7, 7), TRIM)
    scene.lathe((0, 19.7, 2), [(3.6, 0), (3.3, 1.8), (2, 3.4), (0.3, 4.1),
                               (0, 7)], surfaces.plates('#58c0a0'))
    with scene.at(z=-1):
        props.round_plate(scene, (0, 15.6, -0.1), 2.5,
                          pictures.cross().glowing(), 16)
        scene.lamp((0, 15, -2.5), SICK, 10, 1.1)
        for x in bays(11, 2.7):
            buildings.window(scene, x, 9.4, 'sick', (1.4, 2.4), sill=TRIM)
        buildings.doorway(scene, 0,
                          pictures.window('sick', 'lurker').glowing(),
                          (3.2, 3.6), TRIM)
        for x in (-3.8, 3.8):
            buildings.bill(scene, x, 0.9, 2.6)
    scene.box((0, 4.8, -3), (13, 0.9, 5), TRIM, 'Wall')
    for x in (-5.6, -2.8, 2.8, 5.6):
        scene.lathe((x, 0, -4.7), [(0.6, 0), (0.42, 0.5), (0.36, 4.4),
                                   (0.6, 4.8)], TRIM, 6, 'Wall')
    with scene.at(z=-5.2):
        buildings.board(scene, 0, 5.8, 11, pictures.marquee(
            'ST. AGONY HOSPITAL', '#186858').glowing())
    scene.lamp((0, 3.6, -4), WARM, 13, 1.6)


def angel(scene):
    """A hooded, winged statue on the roundabout."""
    marble = surfaces.plaster('#c8a868')
    scene.lathe((0, 0, 0), [(4, 0), (3.9, 0.9), (1, 1)], HEDGE, 10, 'Wall')
    scene.box((0, 0.8, 0), (2.2, 1.7, 2.2), surfaces.stone('#c0c8c8'), 'Wall',
              0.8)
    scene.lathe((0, 2.5, 0), [(0.85, 0), (0.42, 1.7), (0.62, 2.4), (0.22, 2.7),
                              (0.38, 3.05), (0.3, 3.35), (0, 3.6)], marble, 7)
    for flip in (-1, 1):
        for x, y in ((2, 7), (2.4, 6), (2.1, 5), (1.4, 4.1)):
            scene.beam((flip * 0.5, 5 + (y - 5) / 5, 0.35), (flip * x, y, 0.6),
                       0.7, marble, sides=3, tip=0.1)
        scene.beam((flip * 0.55, 4.8, 0), (0, 4.3, -0.7), 0.28, marble)
        lights.bulb(scene, (flip * 0.12, 5.6, -0.36), '#90ffb0', 0.06)
        scene.lamp((flip * 2, 2.5, -2.5), WARM, 7, 0.9)


def field_tent(scene):
    """A quarantine tent, lit from within."""
    cloth = surfaces.cloth(scene.pick(('#e0d070', '#d0e0d0')))
    with scene.sheer():
        buildings.shed(scene, (5.5, 7), 2.1, [(1, 0), (0.55, 1.2), (0, 1.7)],
                       cloth, cloth, cloth.shaded(0.6))
    scene.lamp((0, 1.8, -1), WARM, 7.5, 1.2)
    scene.face([(-1.2, 0, -3.55), (1.2, 0, -3.55), (0.3, 2.4, -3.55),
                (-0.3, 2.4, -3.55)], pictures.gloom())
    scene.panel(0, 2.6, -3.56, 0.8, 0.8, pictures.cross())


def gazebo(scene):
    """A bandstand in the garden."""
    for x, z in ring(3.6, 6):
        scene.beam((x, 0, z), (x, 3.6, z), 0.26, TRIM, 'Wall')
    with scene.sheer():
        scene.lathe((0, 3.6, 0), [(0, 0.8), (4.4, 0), (1.5, 1.6), (0, 3.6)],
                    surfaces.shingles('#b86878'), 6)
    lights.lantern(scene, (0, 3.3, 0), reach=13)


BUILDINGS = (
    (block, (-30, 22, 30, 38), 0, 4, IVORY),
    (block, (-30, 2, -18, 22), 0, 3, MINT, 'SURGERY', (0, 1, 3)),
    (block, (18, 2, 30, 22), 0, 3, MINT, 'PHARMACY', (0, 1, 3)),
    (block, (45, -4, 58, 24), 90, 2, IVORY, None, (0, 1, 3)),
    (block, (45, 28, 58, 58), 90, 3, BRICK, 'X-RAY', (0, 1)),
    (block, (-31, 48, -9, 58), 0, 2, surfaces.tiles('#a8c0c8'), 'MORGUE',
     (0, 1, 3)),
    (block, (-5, 48, 24, 58), 0, 2, BRICK, 'LAUNDRY', (0, 1, 3)),
    (block, (-57, 48, -35, 58), 0, 3, MINT, 'ISOLATION', (0, 1)),
    (ward, (-53, -42, -43, -17), 0, 'WARD 13'),
    (ward, (-35, -42, -25, -17), 0, 'WARD 12'),
    (ward, (-17, -42, -8, -17), 0, 'WARD 11'),
)


def _garden(scene):
    scene.floor((-57, -4, -40, 42), LAWN, 2)
    scene.floor((-49.5, -4, -44.5, 42), surfaces.dirt('#a89888'), 3)
    for west, south, east, north in (
            (-41.2, -4, -40, 6), (-41.2, 10, -40, 17), (-41.2, 23, -40, 30),
            (-41.2, 34, -40, 42), (-57, -4, -51, -2.8), (-57, 12, -52, 13.2),
            (-57, 27, -52, 28.2)):
        with buildings.plot(scene, (west, south, east, north)) as size:
            scene.box((0, 0, 0), (size[0], 1.7, size[1]), HEDGE, 'Ground',
                      0.94)
    scene.put(gazebo, -47, 20, 30)
    ground.place(scene, plants.tree,
                 ((-54, 2), (-54, 9), (-54, 33), (-53, 40)),
                 ('#e890b0', '#d070a0', '#f0b0c0'))
    ground.place(scene, props.bench,
                 ((-43, 2, 90), (-51, 5, -90), (-43, 37, 90)))
    ground.place(scene, lights.street_lamp, ((-43, 12), (-51, 30), (-51, -1)))
    ground.scatter(scene, (-56, -2, -51, 41), 40, (plants.weeds, plants.bush))


def _camp(scene):
    ground.patch(scene, (27, -28), 9.6, ROAD_PAINT)
    ground.patch(scene, (27, -28), 9, surfaces.asphalt('#589088'), 3)
    for area in ((23, -32, 24.4, -24), (29.6, -32, 31, -24),
                 (24.4, -28.7, 29.6, -27.3)):
        scene.floor(area, ROAD_PAINT, 3.5)
    for x, z in ring(10, 10):
        lights.bulb(scene, (27 + x, 0.15, z - 28), '#ff6050')
        scene.lamp((27 + x, 0.6, z - 28), '#ff4030', 2.6, 0.9)
    ground.place(scene, field_tent,
                 ((52, -20, 90), (52, -34, 90), (52, -43, 80), (12, -51, 180),
                  (39, -51, 175), (21, -51.5, 185)), room=4.2)
    for corners in ([(8, -44), (8, -33)], [(8, -23), (8, -16), (20, -16)],
                    [(34, -16), (46, -16)]):
        props.fence(scene, corners, cutouts.railing('#90a8b0'), 2.4, STEEL,
                    'Iron')
    scene.put(props.gateway, 8, -28, 90, 10,
              pictures.sign('QUARANTINE', '#e8b828', '#302020'), STEEL)
    ground.place(scene, lights.pole_lamp, ((16, -17, -40), (42, -17, 40),
                                           (44, -41, 130), (13, -42, 220)),
                 WARM, STEEL)
    ground.place(scene, props.brazier, ((47, -25), (31, -50)), room=1)
    for start, end in (((47, -17), (47, -47)), ((35, -46), (10, -45)),
                       ((9.5, -17.5), (20, -17.5))):
        ground.line_with(scene, start, end,
                         (gurney, gas_bottles, barrier, props.crates), 4.5)


def _grounds(scene):
    props.wall(scene, [(-6, -56), (-30, -56), (-57, -56), (-57, -20),
                       (-57, 14), (-57, 58), (0, 58), (58, 58), (58, -4),
                       (58, -30), (58, -56), (30, -56), (6, -56)], BRICK, 3.4,
               TRIM)
    props.fence(scene, [(-6, -56), (6, -56)], cutouts.railing('#485060'), 3.2,
                IRON, 'Iron')
    scene.put(props.gateway, 0, -55, 0, 11,
              pictures.sign('NO VISITORS', '#286860'), TRIM)
    for start, end in (((-8, -55), (-56, -55)), ((-56, -54), (-56, -5))):
        ground.line_with(scene, start, end, (plants.bush, plants.dead_tree,
                                             props.hoarding, plants.bush), 5)
    for z in range(-52, -12, 6):
        scene.floor((-0.15, z, 0.15, z + 3), ROAD_PAINT)
    for x in range(-54, 56, 6):
        scene.floor((x, -10.15, x + 3, -9.85), ROAD_PAINT)
    ground.patch(scene, (0, 4), 12, PAVING)
    ground.patch(scene, (0, 4), 5.5, LAWN, 3)
    scene.put(angel, 0, 4)
    ground.place(scene, lights.street_lamp, (
        (-5.5, -44), (5.5, -37), (-5.5, -22), (-14, -4), (14, -4), (-15, 15),
        (15, 15), (-32, -4), (-40, -15), (-38, -45), (-20, -53), (-32, 28),
        (-23, -35), (-37, -24), (12, 40), (-14, 40), (32, 34), (52, -6),
        (31.5, 12), (31.5, -1), (-37, -19), (-52, -46), (-31.5, 12), (43, 30)))
    ground.place(scene, ambulance, ((42, 5, 60), (42.5, 17, 110),
                                    (-12, 19, 10), (44, -13, 5)), room=3)
    ground.place(scene, props.car, ((-24, -2, 4), (5.5, -46, 95),
                                    (-46, -53, 10), (22, -2, 175)), room=2.5)
    ground.place(scene, plants.tree, ((-7, -50), (-55, -52), (-12, -47)),
                 ('#e890b0', '#f0b0c0'))
    ground.place(scene, props.brazier, ((6.5, -14), (-36, -53)), room=1)
    ground.place(scene, gurney, ((-6, 13, 30), (40, 0, 70), (6, -41, 100)))
    ground.place(scene, barrier,
                 ((-4, -52, 10), (4, -18, -20), (-55, -12, 90)))


def _services(scene):
    """The casualty canopy and the boiler house's stack."""
    with scene.at(45, 10, 90):
        scene.box((0, 4, -2), (14, 0.6, 4), TRIM, 'Wall')
        with scene.at(z=-3.8):
            buildings.board(scene, 0, 4.4, 8, pictures.sign(
                'EMERGENCY', '#401018', '#ff7868').glowing())
        scene.lamp((0, 3.2, -3), COLD, 11, 1)
    stack = [(2.6, 0), (1.4, 22), (1.9, 22.5), (1.9, 24)]
    scene.lathe((41, 0, 54), stack, BRICK, 8, 'Wall')
    scene.put(buildings.silo, 35, 54, 0, 2.4, 6, surfaces.plates('#d8a050'),
              STEEL)
    scene.lamp((29, 2, 55), lights.FIRE, 11, 1.4)
    lights.festoon(scene, (30, 7, 4), (45, 7, 0))
    for x in (-24, 6, 20):
        scene.beam((x, 5.8, 38), (x, 5.8, 48), 0.55,
                   surfaces.plain('#d09050'), sides=6)
    lights.festoon(scene, (-18, 7, 6), (18, 7, 12))
    lights.bunting(scene, (-25, 4.6, -26), (-17, 4.6, -28))
    lights.festoon(scene, (-43, 4.6, -34), (-35, 4.6, -32))


def build(scene):
    """Lays out the district."""
    ground.terrain(scene, surfaces.asphalt('#8c8c94'), (-57, -56, 58, 58))
    scene.floor((-57, -56, -6, -15), LAWN, 1)
    ground.track(scene, [(-39, -16), (-39, -48), (-21, -48), (-21, -16)], 4,
                 surfaces.dirt('#a89888'), 3)
    buildings.fill(scene, BUILDINGS)
    scene.keep_clear(0, 20, 6.5)
    scene.put(entrance, 0, 22)
    for part in (_garden, _camp, _grounds, _services):
        part(scene)
    for _, (west, south, east, north), *_ in BUILDINGS:
        scene.floor((west - 1.5, south - 1.5, east + 1.5, north + 1.5), PAVING,
                    2.5)
    for x in (46, 49, 55):
        scene.keep_clear(x, 26, 1.5)
    for _, area, *_ in BUILDINGS:
        buildings.surround(scene, area, CLUTTER, 7.5)
    ground.stain(scene, (-54, -54, 54, 46), 150, (
        cutouts.litter('#e8e8d8', '#c8d8d0'), cutouts.litter(*plants.AUTUMN),
        cutouts.puddle('#588898'), cutouts.litter('#88a850', '#c0b048'),
        cutouts.puddle('#983038'),
        cutouts.litter('#e890b0', '#f0b0c0')))
    ground.stain(scene, (-54, -13, 54, -7), 7, [cutouts.manhole()])
    ground.belt(scene, 65, 76, plants.fir)
    ground.belt(scene, 80, 36, lambda scene: buildings.far_house(
        scene, ('#90b0a8', '#a8a898'), ('#487078',), 'sick', (12, 22)))
