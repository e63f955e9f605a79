"""Roofs, windows and doors, and the blocks and rows that buildings form."""

from contextlib import contextmanager

from districts.kit import ground, lights, pictures, surfaces
from districts.kit.props import DARK_WOOD

DOOR_TINTS = ('#c84840', '#409898', '#5878c0', '#d8a040', '#70a058')
FRONT, RIGHT, BACK, LEFT = range(4)


@contextmanager
def side(scene, which, width, depth):
    """The frame of one wall of a building centred here; yields its length."""
    lengths = (width, depth) if which % 2 == 0 else (depth, width)
    with scene.at(yaw=-90 * which), scene.at(z=-lengths[1] / 2):
        yield lengths[0]


def bays(length, pitch):
    """The middles of equal bays along a wall."""
    count = max(1, round(length / pitch))
    return [(index + 0.5) * length / count - length / 2
            for index in range(count)]


def roof(scene, size, y, profile, cover, gable, trim=DARK_WOOD):
    """A roof whose ridge runs along z.

    `profile` lists (share of the half width, height) from eaves to ridge.
    """
    half, reach = size[0] / 2, size[1] / 2
    slope = [(share * half, y + rise) for share, rise in profile]
    outline = ([(-half, y)] + slope + [(-x, up) for x, up in slope[-2:0:-1]])
    (x0, y0), (x1, y1) = slope[:2]
    slope[0] = (x0 + 0.6, y0 - 0.6 * (y1 - y0) / (x0 - x1))
    edge = reach + 0.55
    for yaw in (0, 180):
        with scene.at(yaw=yaw):
            scene.face([(x, up, -reach) for x, up in outline], gable, 'Wall')
            for (x0, y0), (x1, y1) in zip(slope, slope[1:]):
                corners = [(x0, y0, -edge), (x0, y0, edge), (x1, y1, edge),
                           (x1, y1, -edge)]
                scene.face([(x, up + 0.12, z) for x, up, z in corners], cover,
                           'Wall')
                scene.face(corners[::-1], trim)
                rim = [(x1, y1 - 0.3), (x0, y0 - 0.3), (x0, y0 + 0.12),
                       (x1, y1 + 0.12)]
                scene.face([(x, up, -edge) for x, up in rim], trim)
                scene.face([(x, up, edge) for x, up in rim[::-1]], trim)


def pitched(rise):
    """The profile of a plain gabled roof."""
    return [(1, 0), (0, rise)]


def ledge(scene, x, y, width, paint, height=0.16, depth=0.22):
    """A sill, lintel or band that stands out from a wall."""
    left, right, top = x - width / 2, x + width / 2, y + height
    scene.face([(left, y, -depth), (right, y, -depth),
                (right, top, -depth), (left, top, -depth)], paint)
    scene.face([(left, y - depth / 2, 0), (right, y - depth / 2, 0),
                (right, y, -depth), (left, y, -depth)], paint)
    if y < 2:
        scene.face([(left, top, -depth), (right, top, -depth),
                    (right, top, 0), (left, top, 0)], paint)


def window(scene, x, y, light='warm', size=(1.15, 1.5), shutters=None,
           sill=DARK_WOOD):
    """A window that is lit about half the time."""
    width, height = size
    if scene.chance(0.55):
        dressing = scene.pick(('', 'blind', 'curtains') * 3 + ('lurker',))
        paint = pictures.window(light, dressing).glowing()
        scene.lamp((x, y + height / 2, -0.8), pictures.LIGHTS[light][0],
                   4.2 if y < 2 else 2.8, 0.6)
    else:
        paint = pictures.window('dark', scene.pick(('', 'boards', 'curtains')))
    with scene.at(x, y=y, roll=scene.jitter(2.5)):
        scene.panel(0, 0, -0.07, width, height, paint)
        if sill:
            half = width / 2 + 0.15
            scene.face([(-half, -0.22, -0.05), (half, -0.22, -0.05),
                        (half, 0.02, -0.16), (-half, 0.02, -0.16)], sill)
        for edge in (-1, 1) if shutters else ():
            with scene.at(edge * (width / 2 + 0.26), roll=scene.jitter(5)):
                scene.panel(0, 0, -0.1, 0.48, height,
                            pictures.slats().tinted(shutters))


def doorway(scene, x, paint=None, size=(1.5, 2.4), frame=DARK_WOOD):
    """A framed door: shut, or gaping for something to come out of."""
    width, height = size
    if not paint:
        paint = (pictures.gloom() if scene.chance(0.4) else
                 pictures.door().tinted(scene.pick(DOOR_TINTS)))
    scene.keep_clear(x, -0.8, width / 2)
    scene.panel(x, 0, -0.08, width, height, paint)
    for edge in (x - width / 2, x + width / 2):
        scene.beam((edge, 0, -0.05), (edge, height, -0.05), 0.26, frame,
                   sides=3)
    ledge(scene, x, height, width + 0.6, frame, 0.28, 0.3)


def bill(scene, x, y=0.8, height=1.8):
    """One of the fair's posters, pasted on askew."""
    with scene.at(x, y=y, roll=scene.jitter(6)):
        scene.panel(0, 0, -0.06, height * 0.74, height,
                    pictures.poster(scene.pick(range(3))))


def board(scene, x, y, width, paint):
    """A sign board on a wall."""
    height = width * paint.picture.size[1] / paint.picture.size[0]
    with scene.at(x, y=y, roll=scene.jitter(2)):
        ledge(scene, 0, -0.08, width + 0.16, DARK_WOOD, height + 0.16, 0.34)
        scene.panel(0, 0, -0.38, width, height, paint)


def chimney(scene, x, z, y, height):
    """A leaning brick stack."""
    with scene.at(x, z, y=y, lean=0.08):
        scene.box((0, 0, 0), (0.9, height, 0.9), surfaces.brick('#b86850'))
        scene.box((0, height, 0), (1.25, 0.5, 1.25), lights.IRON, taper=0)


@contextmanager
def plot(scene, area, yaw=0):
    """The frame of (west, south, east, north); yields width and depth."""
    west, south, east, north = area
    size = (east - west, north - south)
    with scene.at((west + east) / 2, (south + north) / 2, yaw):
        yield size[::-1] if yaw % 180 else size


def surround(scene, area, things, gap=5):
    """Clutter all round the outside of an area."""
    west, south, east, north = (
        edge + out for edge, out in zip(area, (-0.85, -0.85, 0.85, 0.85)))
    corners = [(west, south), (east, south), (east, north), (west, north)]
    for start, end in zip(corners, corners[1:] + corners):
        ground.line_with(scene, start, end, things, gap)


def row(scene, start, end, depth, build, pitch=7.5):
    """Terraced buildings that face the right of a line.

    `build(scene, width, depth, sides)` is told which walls can be seen.
    """
    with scene.along(start, end) as length:
        middles = bays(length, pitch)
        for x in middles:
            sides = ([FRONT] + [LEFT] * (x == middles[0])
                     + [RIGHT] * (x == middles[-1]))
            scene.put(build, x + length / 2, depth / 2, 0,
                      length / len(middles), depth, sides)


def shed(scene, size, height, profile, wall, cover, trim=DARK_WOOD):
    """Four walls with corner posts under a roof, its gable to the front."""
    scene.box((0, 0, 0), (size[0], height, size[1]), wall, 'Wall')
    roof(scene, size, height, profile, cover, wall, trim)
    for which in range(4):
        with side(scene, which, *size) as length:
            scene.beam((length / 2, 0, 0), (length / 2, height, 0), 0.4, trim)
            ledge(scene, 0, height - 0.3, length, trim, 0.3, 0.12)


def fill(scene, things):
    """Builds (build, area, yaw, ...) entries, each on its own plot."""
    for build, area, yaw, *arguments in things:
        with plot(scene, area, yaw) as size:
            build(scene, size, *arguments)


def silo(scene, radius, height, paint, cap):
    """A hooped tank with a domed top."""
    scene.keep_clear(0, 0, radius)
    scene.lathe((0, 0, 0), [(radius, 0), (radius, height)], paint, 10, 'Iron')
    scene.lathe((0, height, 0), [(radius + 0.3, -0.1), (radius * 0.7,
                                                        radius * 0.45),
                                 (0, radius * 0.65)], cap, 10, 'Iron')
    for y in (height / 3, height * 2 / 3):
        scene.lathe((0, y, 0), [(radius + 0.06, 0), (radius + 0.06, 0.3)],
                    lights.IRON, 10)


def far_house(scene, walls, roofs, light='warm', heights=(8, 15)):
    """A cheap house for the backdrop."""
    width, height = scene.random.uniform(9, 13), scene.random.uniform(*heights)
    paint = surfaces.plaster(scene.pick(walls))
    with scene.at(yaw=scene.jitter(15), lean=0.04):
        scene.box((0, 0, 0), (width, height, 9), paint)
        scene.box((0, height, 0), (width + 1, scene.random.uniform(3, 6), 10),
                  surfaces.shingles(scene.pick(roofs)), taper=0.12)
        for x in bays(width, 3):
            for y in (height - 2.6, height - 5.8):
                if scene.chance(0.45):
                    scene.panel(x, y, -4.6, 1.2, 1.6,
                                pictures.window(light, '').glowing())
