"""Lamps, lanterns, fires and strings of bulbs."""

import math

from mathutils import Vector

from districts.kit import cutouts, pictures, surfaces

WARM, COLD, SICK, FIRE = '#ffa838', '#b8e4ff', '#8cffa8', '#ff7820'
IRON = surfaces.plain('#454458')
GLASS = {WARM: '#ffe090', COLD: '#e8f8ff', SICK: '#d0ffd0', FIRE: '#ffb040'}
BULBS = ('#ffe890', '#ff7860', '#ffe890', '#78e8d8')


def bulb_paint(colour):
    """Glass that shines."""
    return pictures.lamp_glass().glowing().tinted(colour)


def shine(scene, point, colour, reach, power=1.0, halo=1.5):
    """A baked lamp with a halo of the given radius."""
    scene.lamp(point, colour, reach, power)
    x, y, z = point
    for yaw in (0, 60, 120):
        with scene.at(x, z, yaw, y):
            scene.panel(0, -halo, 0, 2 * halo, 2 * halo,
                        cutouts.halo().tinted(GLASS.get(colour, colour)))


def lantern(scene, point, colour=WARM, reach=11, power=1.5):
    """A four-sided lantern, by the middle of its glass."""
    x, y, z = point
    scene.lathe(point, [(0.2, -0.3), (0.34, 0.25)], bulb_paint(GLASS[colour]),
                4)
    scene.lathe(point, [(0, 0.2), (0.48, 0.25), (0, 0.62)], IRON, 4)
    shine(scene, (x, y, z), colour, reach, power)


def street_lamp(scene, colour=WARM):
    """A cast-iron lamp post."""
    scene.keep_clear(0, 0, 0.4)
    with scene.at(lean=0.06):
        scene.lathe((0, 0, 0), [(0.28, 0), (0.11, 1.1), (0.08, 3.5),
                                (0.22, 3.7)], IRON, 4)
        scene.box((0, 0, 0), (0.25, 3.6, 0.25), None, 'Iron')
        lantern(scene, (0, 4, 0), colour, 13, 1.7)


def wall_lamp(scene, x, y, colour=WARM):
    """A lantern on a bracket."""
    scene.beam((x, y + 0.3, 0), (x, y + 0.65, -0.9), 0.09, IRON, sides=3)
    lantern(scene, (x, y, -0.85), colour, 9.5, 1.3)


def pole_lamp(scene, colour=WARM, paint=surfaces.timber('#7a5a44')):
    """A tall pole whose shaded bulb hangs out in front."""
    scene.keep_clear(0, 0, 0.4)
    with scene.at(lean=0.05):
        scene.beam((0, 0, 0), (0, 5.8, 0), 0.26, paint, 'Iron', tip=0.7)
        scene.beam((0, 5.2, 0.3), (0, 5.6, -1.6), 0.14, paint)
        scene.lathe((0, 5.1, -1.5), [(0.6, 0), (0, 0.45)], IRON, 6)
        scene.lathe((0, 5.1, -1.5), [(0, -0.3), (0.45, 0)],
                    bulb_paint(GLASS[colour]), 6)
        shine(scene, (0, 4.8, -1.5), colour, 15, 1.7)


def flames(scene, point, size):
    """A fire's tongues and its light."""
    x, y, z = point
    for colour, height in (('#ff6a20', 1), ('#ffa028', 1.5), ('#ffe060', 0.9)):
        with scene.at(x + scene.jitter(size / 3), z + scene.jitter(size / 3),
                      scene.jitter(90), y, size, lean=0.25):
            scene.lathe((0, 0, 0), [(0.3, 0), (0.5, 0.3), (0, height)],
                        bulb_paint(colour), 4)
    shine(scene, (x, y + size, z), FIRE, 7 + 4 * size, 1.7, 1 + size)


def bulb(scene, point, colour, size=0.15):
    """One small bulb."""
    scene.lathe(point, [(0, -size * 1.3), (size, 0), (0, size * 1.1)],
                bulb_paint(colour), 3)


def _sagging(start, end, count):
    start, end = Vector(start), Vector(end)
    sag = min((end - start).length * 0.08, 1.3)
    return [start.lerp(end, step / count)
            - Vector((0, sag * math.sin(math.pi * step / count), 0))
            for step in range(count + 1)]


def _hang(scene, points, drop, paint):
    down = Vector((0, drop, 0))
    for left, right in zip(points, points[1:]):
        scene.face([left - down, right - down, right, left], paint)


def bunting(scene, start, end):
    """Pennants strung between two points."""
    count = max(3, round(math.dist(start, end) / 3.5))
    _hang(scene, _sagging(start, end, count), 0.7, cutouts.bunting())


def festoon(scene, start, end):
    """Bulbs strung between two points."""
    points = _sagging(start, end, round(math.dist(start, end) / 1.3))
    _hang(scene, points, 0.05, cutouts.cord())
    for index, point in enumerate(points[1:-1]):
        bulb(scene, point - Vector((0, 0.2, 0)), BULBS[index % len(BULBS)])
    for point in points[3:-1:6]:
        scene.lamp(point, WARM, 10, 0.75)
