"""The Fairground: a blazing midway that leads to the big top."""

from districts.kit import (buildings, cutouts, ground, lights, pictures,
                           plants, props, rides, surfaces)
from districts.kit.buildings import FRONT, bays, side
from districts.kit.pictures import CREAM, PLUM, RED, TEAL
from districts.kit.scene import Mood, ring

MOOD = Mood(fog='#70447c', zenith='#1c1034', shadow='#8c80b8', moon='#404458',
            moon_yaw=38)
BIG_TOP = (0, 26)
CAROUSEL = (0, -17)
SAWDUST = surfaces.dirt('#b89478')
GAMES = (('SHOOT!', RED), ('CANDY', '#c04890'), ('FORTUNES', PLUM),
         ('HOOPLA', TEAL), ('POPCORN', '#c87020'), ('FREAKS', '#306838'))
CLUTTER = (props.bales, props.barrels, props.crates, rides.balloons,
           rides.drum, props.pumpkin, props.bench)

PLACES = {
    'gate': (0, -52), 'midway': (0, -40), 'carousel_south': (0, -28),
    'carousel_west': (-11, -17), 'carousel_east': (11, -17),
    'carousel_north': (0, -6), 'top_south_door': (0, 4), 'ring': BIG_TOP,
    'ring_south': (0, 14), 'ring_north': (0, 38), 'top_west_door': (-26, 26),
    'top_east_door': (26, 26), 'top_north_door': (0, 52), 'top_sw': (-20, 6),
    'top_se': (20, 6), 'top_nw': (-20, 46), 'top_ne': (20, 46),
    'wheel_green': (-39, 20), 'wheel_foot': (-42, 33), 'west_row': (-30, -17),
    'ghost_house': (-44, -17), 'west_walk': (-44, 2), 'east_row': (30, -17),
    'slide_foot': (44, -17), 'east_walk': (44, 2), 'wagon_camp': (41, 27),
    'wagon_north': (40, 48), 'sw_green': (-42, -42), 'se_green': (42, -42),
    'back_west': (-22, -41), 'back_east': (22, -41), 'west_gap': (-15, -27),
    'east_gap': (15, -27), 'perch': (-27, 8, -2),
    'flight_1': (0, 13, -44), 'flight_2': (-16, 12, -20),
    'flight_3': (-36, 13, 8), 'flight_4': (-26, 13, 28),
    'flight_5': (-18, 14, 50), 'flight_6': (20, 14, 50),
    'flight_7': (36, 12, 24), 'flight_8': (26, 11, -20),
}
VIEWS = ((0, 1.7, -50, 0, -4), (9, 1.7, -8, -15, -9), (0, 1.7, 10, 10, -6),
         (-16, 1.7, -17, -90, -3), (-36, 1.7, 4, -10, -12),
         (16, 1.7, -17, 90, -5), (-27, 9.7, -2, 120, 10),
         (26, 12, -30, -35, 8), (42, 1.7, 10, 5, 0))

# x, z, yaw
BOOTHS = [(flip * x, z, flip * yaw) for flip in (-1, 1) for x, z, yaw in (
    (8, -49, 90), (8, -34.5, 90), (20.5, -9.5, 0), (27, -9.5, 0),
    (36, -9.5, 0), (20.5, -24.5, 180), (27, -24.5, 180), (36, -24.5, 180))]
BOOTHS += [(-46, 14, -75), (-47, 27, -90), (-34, -48, 180), (34, -48, 180),
           (49, -3, 90)]
TENTS = ((-15, -34, 0), (15, -34, 0), (-26, -33, 0), (26, -33, 0),
         (-15, -51, 180), (-26, -51, 180), (-42, -52, 180), (-51, -50, 225),
         (-52, -38, 270), (15, -51, 180), (26, -51, 180), (42, -52, 180),
         (51, -50, 135), (52, -36, 90), (-52, 0, 270), (-53, 12, 270),
         (-53, 22, 270), (31, -1, 180), (52, 6, 90), (-31, 52, 0),
         (-52, 52, 0))
WAGONS = ((52, 17, 80), (53, 27, 95), (52, 38, 100), (49, 51, 30), (31, 53, 0),
          (33, 38, 70), (34, 13, 110), (-36, -3, 10), (-37, -31, -8),
          (38, -31, 8))


def ghost_house(scene, size):
    """A crooked funhouse, entered through a clown's mouth."""
    wall = surfaces.siding('#8868b0')
    buildings.shed(scene, size, 7, buildings.pitched(5), wall,
                   surfaces.shingles('#48887c'), rides.GILT)
    with side(scene, FRONT, *size) as length:
        scene.panel(0, 1, -0.7, 9, 9, cutouts.clown_face())
        with scene.at(z=-0.75):
            buildings.doorway(scene, 0, pictures.gloom(), (3, 2.6), rides.GILT)
            buildings.board(scene, 0, 9.6, 9,
                            pictures.marquee('FUN HOUSE', '#306838').glowing())
        for x in (-length / 2, length / 2):
            with scene.at(x, lean=0.07):
                scene.lathe((0, 0, 0), [(1.7, 0), (1.4, 9)],
                            rides.striped(PLUM), 8, 'Wall')
                rides.canopy(scene, 9, 2.2, 4, TEAL, 8)
            for y in (1.4, 4.4):
                buildings.window(scene, x * 0.68, y, 'sick')
        scene.lamp((0, 1, -4), lights.SICK, 12, 1)
        scene.lamp((0, 7, -4), lights.WARM, 9, 1)


def _bounds(scene):
    """A painted hoarding all round, and the way in."""
    boards = surfaces.planks('#a05878')
    for yaw in range(0, 360, 90):
        with scene.at(yaw=yaw), scene.at(z=57):
            scene.panel(0, 0, 0, 114, 3.4, boards, hit='Barrel')
            for index, x in enumerate(bays(114, 9.5)):
                scene.beam((x, 0, -0.2), (x, 5.2, -0.2), 0.26, rides.PALE)
                buildings.bill(scene, x + 3 + scene.jitter(1.5), 0.7, 2.3)
                if index < 11:
                    lights.bunting(scene, (x, 5.1, -0.2), (x + 9.5, 5.1, -0.2))
                if index % 2:
                    lights.wall_lamp(scene, x, 3.8)
    scene.put(props.gateway, 0, -55, 0, 11,
              pictures.marquee('HOLLOW FAIR', RED).glowing(),
              surfaces.stripes('#ffffff', RED, CREAM))
    with scene.at(0, -56.8, 180):
        buildings.doorway(scene, 0, pictures.braced(RED, pictures.GOLD),
                          (6, 3.4), rides.GILT)
    with scene.backdrop(), scene.along((61, 50), (61, -55)) as length:
        rides.coaster(scene, length)
    ground.belt(scene, 69, 64, plants.fir)
    ground.belt(scene, 80, 50, lambda scene: plants.fir(scene, 16))


def _paths(scene):
    for corners, width in (([(0, -56), (0, 6)], 11),
                           ([(-46, -17), (46, -17)], 10),
                           ([(-42, -42), (42, -42), (44, 2), (41, 27),
                             (40, 48), (20, 48)], 6),
                           ([(-42, -42), (-44, 2), (-39, 20), (-42, 33)], 6),
                           ([(-39, 22), (-22, 26)], 6),
                           ([(41, 27), (22, 26)], 6)):
        ground.track(scene, corners, width, SAWDUST)
    ground.patch(scene, BIG_TOP, 30, SAWDUST, 2, 0.6)
    ground.patch(scene, CAROUSEL, 14.5, surfaces.cobbles('#c098a0'), 3)
    scene.floor((-5.5, -56, 5.5, -30), surfaces.decking('#c09870'), 2.5)


def _strings(scene):
    for z in (-51, -47, -36, -33):
        lights.festoon(scene, (-7.8, 5.5, z), (7.8, 5.5, z))
    for x in (-36, -27, -21, 21, 27, 36):
        string = lights.festoon if abs(x) != 27 else lights.bunting
        string(scene, (x, 5.5, -24.3), (x + 1, 5.5, -9.7))
    for x, z in ring(15.5, 4):
        x, z = x + CAROUSEL[0], z + CAROUSEL[1]
        scene.put(lights.street_lamp, x, z)
        lights.festoon(scene, (x, 4.6, z), (CAROUSEL[0], 9, CAROUSEL[1]))
    ground.place(scene, lights.pole_lamp,
                 ((-29.5, -46, 180), (29.5, -46, 180), (-47, -30, 270),
                  (47, -28, 90), (-40, -5, 90), (40, -4, 270), (-33, 14, 90),
                  (-32, 38, 90), (-20.5, -38, 0), (20.5, -38, 0), (-14, 55, 0),
                  (37, 44, 0)), lights.WARM, rides.PALE)


def build(scene):
    """Lays out the district."""
    ground.terrain(scene, surfaces.grass('#709070'), (-57, -57, 57, 57))
    _paths(scene)
    ground.place(scene, rides.big_top, [BIG_TOP], room=21)
    ground.place(scene, rides.carousel, [CAROUSEL], room=7)
    ground.place(scene, rides.ferris_wheel, [(-42, 41, -10)], room=7)
    ground.place(scene, rides.helter_skelter, [(51.5, -17)], room=5)
    scene.put(props.lookout, -27.5, -1.5, 0, 8, rides.PALE)
    buildings.fill(scene, [(ghost_house, (-58, -25, -49, -9), 270)])
    for index, spot in enumerate(BOOTHS):
        ground.place(scene, rides.booth, [spot], GAMES[index * 5 % len(GAMES)],
                     room=2.8)
    ground.place(scene, rides.tent, TENTS, room=3.6)
    ground.place(scene, rides.wagon, WAGONS, room=2.6)
    ground.place(scene, plants.tree, ((-51, 36), (-40, 53), (19, -3),
                                      (-18, -3), (53, 45), (-53, -29)))
    ground.place(scene, props.brazier, ((45, 33), (-47, -46), (46, -47)),
                 room=1)
    _strings(scene)
    _bounds(scene)
    for x, z in ring(23.2, 28):
        if min(abs(x), abs(z)) > 7 and scene.claim(x, z + BIG_TOP[1], 1):
            scene.put(scene.pick(CLUTTER), x, z + BIG_TOP[1],
                      scene.jitter(180))
    for x, z, _ in TENTS + WAGONS:
        ground.scatter(scene, (x - 5, z - 5, x + 5, z + 5), 3, CLUTTER, 0.9)
    ground.place(scene, rides.balloons, ((-5.5, -30.5), (5.5, -50.5),
                                         (17, -11), (-17, -23.5), (-6.5, 2)))
    ground.stain(scene, (-52, -52, 52, 4), 140, (
        cutouts.litter('#f06070', '#60d0d0', '#f0d060'),
        cutouts.litter('#e8c868', '#c8a850')))
