"""The fair's big top, rides, booths and wagons."""

import math

from districts.kit import (buildings, cutouts, ground, lights, pictures, props,
                           surfaces)
from districts.kit.lights import BULBS, IRON, WARM
from districts.kit.pictures import CREAM, GOLD, PLUM, RED, TEAL
from districts.kit.scene import pairs, ring

COLOURS = (RED, TEAL, '#8848a8', '#3868c0', '#e07828')
GILT = surfaces.plain(GOLD)
PALE = surfaces.timber('#f8f0e0')
PINK = '#ff58b0'


def striped(colour):
    """Two cloths, to alternate round a tent."""
    return [surfaces.cloth(colour), surfaces.cloth('#fff0d0')]


def flag(scene, y, size=1):
    """A pennant on a short staff."""
    with scene.at(y=y, scale=size, yaw=scene.jitter(30)):
        scene.beam((0, -0.3, 0), (0, 1.6, 0), 0.08, GILT, sides=3)
        scene.face([(0, 0.9, 0), (1.5, 1.1, 0.2), (0, 1.6, 0)],
                   surfaces.plain(scene.pick(COLOURS)), both=True)


def canopy(scene, y, radius, rise, colour, sides):
    """A sagging striped cone with a scalloped hem, seen from both sides."""
    profile = [(radius, 0), (radius * 0.55, rise * 0.3),
               (radius * 0.2, rise * 0.68), (0, rise)]
    with scene.sheer():
        scene.lathe((0, y, 0), profile, striped(colour), sides)
        scene.lathe((0, y - 0.1, 0), profile[::-1], striped(colour), sides)
    hem = 0.4 + radius / 25
    scene.lathe((0, y - hem, 0), [(radius, 0), (radius, hem)],
                cutouts.valance(colour, CREAM), sides)
    flag(scene, y + rise, 1 + radius / 14)


def bulb_ring(scene, y, radius, count, size=0.16):
    """Bulbs round a level circle."""
    for index, (x, z) in enumerate(ring(radius, count)):
        lights.bulb(scene, (x, y, z), BULBS[index % len(BULBS)], size)


def tent(scene, radius=3.6):
    """A round sideshow tent, lit from within."""
    colour, front = scene.pick(COLOURS), -radius * 0.98
    with scene.at(lean=0.03):
        with scene.sheer():
            scene.lathe((0, 0, 0), [(radius, 0), (radius * 0.94, 3)],
                        striped(colour), 12, 'Wall')
            scene.lathe((0, 3, 0), [(radius + 0.4, 0), (radius * 0.4, 1.3),
                                    (0, 3.4)], striped(colour), 12)
        scene.lathe((0, 2.5, 0), [(radius + 0.4, 0), (radius + 0.4, 0.5)],
                    cutouts.valance(colour, CREAM), 12)
        flag(scene, 6.4)
        scene.face([(-0.95, 0, front), (0.95, 0, front),
                    (0, 2.6, front + 0.1)], pictures.gloom())
    scene.lamp((0, 2, -1), WARM, radius * 2.3, 1.3)


def _big_top_wall(scene, radius, height, sides):
    """Canvas all round but for four wide entrances."""
    for index, ((x, z), (next_x, next_z)) in enumerate(
            pairs(ring(radius, sides, 0))):
        is_open = (index + 1) % (sides // 4) < 2
        foot = height - 1.6 if is_open else 0
        with scene.along((x, z), (next_x, next_z)) as length:
            for half, cloth in enumerate(striped(RED)):
                scene.panel(length * (0.25 + half / 2), foot, 0, length / 2,
                            height - foot, cloth, hit='Wall', both=True)
            if is_open:
                continue
            scene.beam((0, 0, -0.2), (0, height + 0.6, -0.2), 0.26, GILT)
            if index % 2:
                buildings.bill(scene, length / 2, 1.2, 3)
                scene.lamp((length / 2, 4, -2.6), WARM, 9, 1.1)
                scene.lamp((length / 2, 4, 4), WARM, 8, 0.8)
                with scene.at(length / 2, 0.1, 180):
                    buildings.bill(scene, 0, 2.6, 3.8)
            for tier in range(3):
                scene.box((length / 2, 0, 3.1 - tier * 1.05),
                          (length * (0.86 + tier * 0.05), 0.6 + tier * 0.65,
                           1.05), surfaces.siding((TEAL, GOLD, RED)[tier]),
                          'Barrel')


def big_top(scene, radius=21, height=7):
    """The landmark, with the last arena inside."""
    _big_top_wall(scene, radius, height, 32)
    canopy(scene, height, radius + 1, 15, RED, 32)
    bulb_ring(scene, height + 0.2, radius + 1.1, 64, 0.22)
    ground.patch(scene, (0, 0), radius, surfaces.dirt('#a87868'), 3)
    ground.patch(scene, (0, 0), 12, surfaces.flagstones('#e04838'), 3.3)
    ground.patch(scene, (0, 0), 11, surfaces.dirt('#f0c880'), 3.6)
    star = [(x / (1 + tip % 2 * 1.4), z / (1 + tip % 2 * 1.4))
            for tip, (x, z) in enumerate(ring(6, 10))]
    for first, second in pairs(star):
        scene.cover([(0, 0), first, second], surfaces.dirt('#e05040'), 3.9)
    poles = ring(14, 4)
    for (x, z), (next_x, next_z) in pairs(poles):
        scene.lathe((x, 0, z), [(0.9, 0), (0.9, 1)], pictures.starred(TEAL), 6,
                    'Barrel', GILT)
        scene.beam((x, 1, z), (x, 10.6, z), 0.45, GILT, 'Iron', 6)
        lights.lantern(scene, (x * 0.94, 6, z * 0.94), reach=15, power=1.1)
        lights.festoon(scene, (x, 8.5, z), (next_x, 8.5, next_z))
        lights.bunting(scene, (x, 9.5, z), (0, 14, 0))
        scene.lamp((x, 12, z), WARM, 15, 0.8)
    scene.lamp((0, 7, 0), '#fff0c0', 17, 0.7)
    scene.lamp((0, 15, 0), PINK, 12, 0.9)
    for yaw in range(0, 360, 90):
        with scene.at(yaw=yaw), scene.at(z=-radius - 1.2):
            buildings.board(scene, 0, 5.6, 10,
                            pictures.marquee('THE BIG TOP', RED).glowing())
            for x in (-4.7, 4.7):
                scene.box((x, 0, 0.6), (1.1, 5.8, 1.1),
                          surfaces.stripes('#ffffff', PLUM, GOLD), 'Barrel')
            scene.lamp((0, 4.5, -2), WARM, 12, 1.2)
    scene.panel(0, 8, -radius - 1, 7.5, 7.5, cutouts.clown_face())
    scene.lamp((0, 11, -radius - 5), '#fff0c0', 10, 0.9)


def ferris_wheel(scene, radius=13):
    """A big wheel, face on."""
    hub, steel = radius + 3, surfaces.plain('#f0d8e0')
    rim = [(x, y + hub) for x, y in ring(radius, 12)]
    for z in (-1.1, 1.1):
        for x in (-6, 6):
            scene.beam((x, 0, z * 2.4), (0, hub, z * 1.3), 0.6,
                       surfaces.plates(TEAL), 'Iron')
        for (x, y), (next_x, next_y) in pairs(rim):
            scene.beam((x, y, z), (next_x, next_y, z), 0.3, steel, sides=3)
            scene.beam((0, hub, z), (x, y, z), 0.2, steel, sides=3)
    for index, (x, y) in enumerate(rim):
        for share in (0.25, 0.44, 0.63, 0.82, 1):
            lights.bulb(scene, (x * share, hub + (y - hub) * share, -1.4),
                        BULBS[index % len(BULBS)], 0.3)
        colour = COLOURS[index % len(COLOURS)]
        scene.box((x, y - 2.3, 0), (1.6, 1, 1.5), pictures.starred(colour),
                  taper=1.2)
        scene.beam((x, y - 1.3, 0), (x, y, 0), 0.1, IRON, sides=3)
        scene.box((x, y - 0.5, 0), (2.1, 0.6, 1.9), surfaces.plain(colour),
                  taper=0)
        scene.lamp((x * 0.8, hub + (y - hub) * 0.8, -3), PINK, 8, 0.9)
    props.round_plate(scene, (0, hub, -1.8), 1.9,
                      pictures.starred(RED).glowing())
    scene.box((0, 0, 0), (13, 0.9, 6), surfaces.siding(PLUM), 'Barrel')


def carousel(scene, radius=6):
    """A merry-go-round."""
    scene.lathe((0, 0, 0), [(radius, 0), (radius, 0.5)], surfaces.siding(RED),
                12, 'Barrel', surfaces.plaster('#d8a060'))
    scene.lathe((0, 0.5, 0), [(1.6, 0), (1.6, 2), (1.6, 4)],
                [pictures.starred(TEAL), pictures.starred(RED)], 6, 'Barrel')
    scene.lathe((0, 4.3, 0), [(radius + 0.3, 0), (radius + 0.5, 1.1)],
                [pictures.starred(TEAL), pictures.starred(PLUM)], 24)
    canopy(scene, 4.5, radius + 0.1, 4.6, TEAL, 12)
    bulb_ring(scene, 4.2, radius + 0.45, 24)
    for index in range(10):
        with scene.at(yaw=index * 36), scene.at(z=1 - radius):
            scene.beam((0, 0.5, 0), (0, 4.6, 0), 0.1, GILT, sides=3)
            scene.panel(0, 0.7 + index % 2 * 0.6, -0.1, 2.2, 2.2,
                        cutouts.horse())
            if index % 2:
                scene.lamp((0, 3.4, -1.8), WARM, 10, 0.85)
                scene.lamp((0, 6, -3), WARM, 5, 0.8)


def helter_skelter(scene):
    """A tower with a slide wound round it."""
    scene.lathe((0, 0, 0), [(3.4, 0), (1.9, 13)], striped(RED), 8, 'Wall')
    scene.lathe((0, 13, 0), [(1.9, 0), (1.9, 1.8)],
                pictures.window('warm', '').glowing())
    canopy(scene, 15, 3, 3.4, TEAL, 8)
    rungs = []
    for step in range(31):
        angle, y = step * math.tau / 10, 0.4 + step * 0.4
        inner = 3.1 - y * 0.115
        rungs.append([(math.cos(angle) * reach, y + up,
                       math.sin(angle) * reach)
                      for reach, up in ((inner, -0.5), (inner + 1.4, 0),
                                        (inner + 1.5, 0.8))])
        lights.bulb(scene, rungs[-1][2], BULBS[step % len(BULBS)], 0.2)
        if step % 4 == 0:
            x, up, z = rungs[-1][2]
            scene.lamp((x * 1.4, up, z * 1.4), WARM, 7, 0.9)
    for lower, upper in zip(rungs, rungs[1:]):
        for strip, tint in enumerate((TEAL, GOLD)):
            scene.face([lower[strip], upper[strip], upper[strip + 1],
                        lower[strip + 1]], surfaces.plain(tint), both=True)


def coaster(scene, length):
    """A wooden switchback along x."""
    steps = round(length / 3.5)
    tops = [(step * 3.5,
             10 + 5 * math.sin(step * 0.55) + 2 * math.sin(step / 5))
            for step in range(steps + 1)]
    tops = [(x, y * min(1, 0.2 + min(x, length - x) / 16)) for x, y in tops]
    for (x, y), (next_x, next_y) in zip(tops, tops[1:]):
        scene.face([(x, 0, 0), (next_x, 0, 0), (next_x, next_y, 0), (x, y, 0)],
                   cutouts.trestle('#f0e0d8'))
        scene.beam((x, y, 0), (next_x, next_y, 0), 0.7, surfaces.plain(RED))
        lights.bulb(scene, (x, y + 0.7, -0.4), BULBS[0], 0.28)


def booth(scene, words):
    """A games booth, six metres wide."""
    colour = scene.pick(COLOURS)
    wall = surfaces.planks(colour)
    with scene.at(lean=0.03):
        scene.box((0, 0, 1), (5.8, 3.8, 2), wall, 'Barrel')
        for x in (-1.9, 0, 1.9):
            scene.box((x, 0, -1.5), (1.9, 1.1, 0.6), pictures.starred(colour),
                      top=props.BOARDS)
        scene.box((0, 0, -0.9), (5.8, 1.1, 1.8), None, 'Barrel')
        scene.panel(0, 1.2, -0.05, 5.2, 1.9,
                    scene.pick((pictures.shop_window('warm'),
                                pictures.gallery())).glowing(), hit='Glass')
        for x in (-2.8, 2.8):
            scene.beam((x, 0, -1.8), (x, 3.4, -1.8), 0.2, PALE)
        props.awning(scene, 6.1, 4, 2.2, colour)
        with scene.at(z=-0.3):
            buildings.board(scene, 0, 4.1, 5.4,
                            pictures.marquee(*words).glowing())
        for which in (1, 2, 3):
            with scene.at(z=1), buildings.side(scene, which, 5.8, 2):
                buildings.bill(scene, 0, 1.1)
    scene.lamp((0, 2.3, -3), scene.pick((WARM, WARM, PINK)), 8.5, 1.25)
    for x, z in ((-4.4, 0.6), (4.4, 0.6), (0, 4)):
        scene.lamp((x, 3, z), WARM, 5, 0.7)


def wagon(scene):
    """A showman's living wagon, side on."""
    colour = scene.pick(COLOURS)
    scene.box((0, 0, 0), (5.2, 3, 2.5), None, 'Barrel')
    props.cart_wheels(scene, (-1.6, 1.6), 1.35, 1.5, GOLD)
    with scene.at(y=0.8, yaw=90):
        buildings.shed(scene, (2.4, 5), 2.1, [(1, 0), (0.55, 0.45), (0, 0.6)],
                       surfaces.planks(colour), surfaces.cloth('#d8c8a8'),
                       GILT)
        for which in (1, 3):
            with buildings.side(scene, which, 2.4, 5):
                buildings.window(scene, -1.1, 0.8, size=(0.9, 0.9),
                                 shutters=GOLD, sill=GILT)
                buildings.bill(scene, 1.2, 0.5, 1.3)
        with scene.at(z=-2.5):
            scene.panel(0, 0, -0.05, 1, 1.8, pictures.door().tinted(GOLD))
            lights.wall_lamp(scene, 0.9, 1.6)


def balloons(scene):
    """A bunch tied to the ground."""
    for colour in ('#ff5058', '#58d8e0', '#ffd048'):
        top = (scene.jitter(0.6), 2.4 + scene.jitter(0.5), scene.jitter(0.5))
        scene.beam((0, 0, 0), top, 0.025, PALE, sides=3)
        scene.lathe(top, [(0, 0), (0.33, 0.4), (0.25, 0.68), (0, 0.78)],
                    surfaces.plain(colour), 6)


def drum(scene):
    """An animal tamer's pedestal."""
    scene.lathe((0, 0, 0), [(0.8, 0), (0.6, 0.85)],
                pictures.starred(scene.pick(COLOURS)), 6, 'Barrel', GILT)
