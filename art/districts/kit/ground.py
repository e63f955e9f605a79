"""The ground, its paths and litter, and ways of placing things on it."""

import math

from districts.kit import cutouts
from districts.kit.scene import pairs, ring


def place(scene, build, spots, *arguments, room=0):
    """Builds a thing at each (x, z) or (x, z, yaw), keeping room round it."""
    for x, z, *yaw in spots:
        scene.keep_clear(x, z, room)
        scene.put(build, x, z, sum(yaw), *arguments)


def line_with(scene, start, end, things, gap=5):
    """Puts clutter along a line, facing its right, where there is room."""
    with scene.along(start, end) as length:
        x = scene.random.uniform(1.4, gap)
        while x < length - 1.3:
            if scene.claim(x, 0, 1):
                scene.put(scene.pick(things), x, 0, scene.jitter(8))
            x += gap * scene.random.uniform(0.6, 1.4)


def spots_in(scene, area, count):
    """Random (x, z) within (west, south, east, north)."""
    return [(scene.random.uniform(*area[::2]),
             scene.random.uniform(*area[1::2])) for _ in range(count)]


def scatter(scene, area, count, things, room=1):
    """Strews things over an area, where there is room."""
    for x, z in spots_in(scene, area, count):
        if scene.claim(x, z, room):
            scene.put(scene.pick(things), x, z, scene.jitter(180))


def stain(scene, area, count, paints):
    """Strews flat litter over an area."""
    for index, (x, z) in enumerate(spots_in(scene, area, count)):
        with scene.at(x, z, scene.jitter(180)):
            scene.cover(ring(scene.random.uniform(1.4, 2.6), 4),
                        scene.pick(paints), 4 + index % 8 / 4)


def _fray(scene, start, end, paint, layer):
    """Hides a straight edge of bare earth."""
    with scene.along(start, end) as length:
        scene.cover([(-0.4, -0.9), (length + 0.4, -0.9), (length + 0.4, 0.9),
                     (-0.4, 0.9)], cutouts.fringe().tinted(paint.tint),
                    layer - 0.4)


def patch(scene, centre, radius, paint, layer=2, rough=0.0):
    """A round piece of floor; `rough` frays its edge."""
    sides = max(8, round(radius * (2 if rough else 3)))
    edge = [(centre[0] + x * gain, centre[1] + z * gain)
            for x, z in ring(radius, sides)
            for gain in [1 + scene.jitter(rough) / radius]]
    for first, second in pairs(edge):
        scene.cover([centre, first, second], paint, layer)
        if rough:
            _fray(scene, first, second, paint, layer)


def track(scene, corners, width, paint, layer=2):
    """A trodden way through the corners, with frayed edges."""
    for corner in corners:
        patch(scene, corner, width / 2, paint, layer, 0.3)
    for start, end in zip(corners, corners[1:]):
        with scene.along(start, end) as length:
            steps = math.ceil(length / 3)
            rungs = [[(length * step / steps,
                       side * width / 2 + scene.jitter(0.55))
                      for side in (-1, 1)] for step in range(steps + 1)]
            for (a, d), (b, c) in zip(rungs, rungs[1:]):
                scene.cover([a, b, c, d], paint, layer)
                _fray(scene, a, b, paint, layer)
                _fray(scene, c, d, paint, layer)


def belt(scene, radius, count, build, gap=None):
    """Backdrop round a square; `gap(x, z)` says where there is none."""
    with scene.backdrop():
        for x, z in ring(1, count, scene.random.random()):
            reach = (radius + scene.jitter(2.5)) / (x ** 8 + z ** 8) ** 0.125
            if not (gap and gap(x * reach, z * reach)):
                scene.put(build, x * reach, z * reach,
                          math.degrees(math.atan2(x, z)))


def terrain(scene, paint, bounds, north=168):
    """The ground out into the fog, and the walkable part of it."""
    for west, east in ((-168, -96), (96, 168)):
        scene.floor((west, -168, east, north), paint, 0, cell=40)
    scene.floor((-96, -168, 96, -96), paint, 0, cell=40)
    scene.floor((-96, -96, 96, min(north, 96)), paint, 0, cell=24)
    if north > 96:
        scene.floor((-96, 96, 96, north), paint, 0, cell=40)
    scene.floor(bounds, None, hit='Ground')
