"""Repeating textures. Most are pale, to be tinted where they are used."""

import math

from districts.kit.canvas import shade, surface

PALE = '#dcd8d2'
GROUND = {'material': 'floor', 'pixels': 512}


def _courses(canvas, rows, columns, joint, chip, spread, wobble=0.0):
    """Staggered rows of blocks."""
    height = 100 / rows
    for row in range(rows):
        cuts = [(column + row % 2 / 2 + canvas.random.uniform(-wobble, wobble))
                * 100 / columns for column in range(columns)]
        for left, right in zip(cuts, cuts[1:] + [cuts[0] + 100]):
            colour = canvas.random.choice((PALE, '#e0d6c8', '#d2d4d6'))
            canvas.slab(left + joint, row * height + joint, right,
                        (row + 1) * height, canvas.vary(colour, spread), chip,
                        min(height / 9, 1.2))


def _cracks(canvas, count, thickness, colour):
    for _ in range(count):
        points = [canvas.spot()]
        for _ in range(5):
            x, y = canvas.spot(-4, 4)
            points.append((points[-1][0] + x, points[-1][1] + y + 3))
        canvas.line(points, thickness, colour)


def _strokes(canvas, count, reach, thickness, colour, spread):
    """Short strokes that run about `reach` (across, down)."""
    for _ in range(count):
        (x, y), (across, down) = canvas.spot(), canvas.spot(-1, 1)
        canvas.line([(x, y), (x + reach[0] * across,
                              y + reach[1] * (1 + down / 2))],
                    thickness, canvas.vary(colour, spread))


def _pebbles(canvas, count, size, colour):
    for _ in range(count):
        x, y = canvas.spot()
        radius = size * canvas.random.uniform(0.4, 1)
        canvas.oval(x, y + radius / 3, radius * 1.2, radius,
                    shade(colour, 0.66))
        canvas.oval(x, y, radius * 1.1, radius * 0.8, canvas.vary(colour, 0.1))


@surface(40, pixels=48)
def plain(canvas):
    """Paint, with a little dirt."""
    canvas.fill('#e8e8e8')
    canvas.grain(0.03, 4)


@surface(6.5, pixels=368)
def plaster(canvas):
    """Stained render, with a few bricks showing."""
    canvas.fill('#e6e2da')
    for x, y in ((14, 70), (66, 22), (74, 82)):
        for across, down in ((0, 0), (6, 0), (3, 3), (9, 3), (-3, 3), (6, 6)):
            canvas.slab(x + across, y + down, x + across + 5.5, y + down + 2.6,
                        canvas.vary('#cdb3a2', 0.08), 0.5, 0.4)
    _cracks(canvas, 5, 0.25, '#aaa298')
    canvas.grain(0.03, 6)
    canvas.grain(0.022, 1, 9)
    canvas.grain(0.015, 0.4)


@surface(6, pixels=496)
def brick(canvas):
    """Fat bricks."""
    canvas.fill('#8c8688')
    _courses(canvas, 22, 9, 0.5, 0.45, 0.15)
    canvas.grain(0.04, 5)
    canvas.grain(0.025, 0.5)


@surface(6, pixels=496)
def stone(canvas):
    """Rough-hewn masonry."""
    canvas.fill('#76737a')
    _courses(canvas, 12, 7, 0.55, 1.2, 0.13, 0.22)
    canvas.grain(0.045, 3)
    canvas.grain(0.025, 0.5)


@surface(6.4, pixels=368)
def shingles(canvas):
    """Rows of rounded roof tiles."""
    canvas.fill('#6c686e')
    for row in range(12):
        for column in range(12):
            x, y = (column + row % 2 / 2) * 100 / 12, row * 100 / 12
            colour = canvas.vary(PALE, 0.14)
            canvas.slab(x + 0.3, y, x + 8, y + 7.8, colour, 1.6, 0.7)
            canvas.rect(x + 0.3, y, x + 8, y + 1.8, shade(colour, 0.74))
    canvas.grain(0.05, 6)


@surface(3)
def planks(canvas):
    """Upright boards."""
    canvas.fill('#57504f')
    for board in range(8):
        x, y = board * 12.5, canvas.random.uniform(0, 100)
        canvas.slab(x + 0.5, y, x + 12, y + 99.4, canvas.vary(PALE, 0.12))
        for nail in (3.5, 9):
            canvas.oval(x + nail, y + 4, 0.6, 0.6, '#6a6060')
    canvas.grain(0.05, 0.35, 9)
    canvas.grain(0.04, 6)


@surface(3)
def siding(canvas):
    """Lapped level boards."""
    canvas.fill('#625c5e')
    _courses(canvas, 8, 1, 0.7, 0.5, 0.09, 0.4)
    canvas.grain(0.04, 9, 0.35)
    canvas.grain(0.035, 6)


@surface(16, pixels=176)
def timber(canvas):
    """Wood grain for beams and posts."""
    canvas.fill(PALE)
    canvas.grain(0.1, 0.4, 4)


def _rust(canvas, count):
    for _ in range(count):
        x, y = canvas.spot()
        for _ in range(7):
            across, down = canvas.spot(-3, 3)
            canvas.oval(x + across, y + down, 0.9, 3 + across,
                        canvas.vary('#c09878', 0.1))


@surface(3.4)
def corrugated(canvas):
    """Rusting sheet iron."""
    canvas.fill(PALE)
    _rust(canvas, 5)
    for rib in range(10):
        canvas.rect(rib * 10, 0, rib * 10 + 2.4, 100, '#9c9a9e')
        canvas.rect(rib * 10 + 2.4, 0, rib * 10 + 3.6, 100, '#f6f4f0')
    canvas.rect(0, 0, 100, 1.2, '#85828a')
    canvas.grain(0.05, 3, 12)


@surface(3.4)
def plates(canvas):
    """Riveted steel."""
    canvas.fill('#8e8c92')
    _courses(canvas, 2, 2, 0.6, 0.6, 0.05)
    _rust(canvas, 3)
    for row in (5, 45, 55, 95):
        for rivet in range(12):
            canvas.oval(rivet * 8.33, row + 0.5, 1, 1, '#8e8c92')
            canvas.oval(rivet * 8.33, row, 0.8, 0.8, '#f4f2ee')
    canvas.grain(0.04, 2, 9)


@surface(3.4)
def tiles(canvas):
    """Glazed wall tiles."""
    canvas.fill('#8f9694')
    _courses(canvas, 8, 6, 0.6, 0.4, 0.07)
    _cracks(canvas, 3, 0.4, '#7d8482')
    canvas.grain(0.04, 2, 10)


@surface(7)
def cloth(canvas):
    """Creased, patched canvas."""
    canvas.fill('#eeeae4')
    canvas.slab(56, 30, 68, 39, '#d6ccbc', 0.4, 0.4)
    for stitch in range(57, 68, 2):
        canvas.line([(stitch, 29), (stitch, 31)], 0.3, '#7a6a60')
    canvas.grain(0.045, 1.6, 22)
    canvas.grain(0.025, 5)


@surface(3, pixels=112)
def stripes(canvas, first, second):
    """Awning cloth in two colours."""
    canvas.fill(second)
    for stripe in range(3):
        canvas.rect(stripe * 33.3, 0, stripe * 33.3 + 16.6, 100, first)
    canvas.grain(0.04, 2, 14)


@surface(2.6)
def straw(canvas):
    """Hay and thatch."""
    canvas.fill('#a09888')
    _strokes(canvas, 900, (4, 13), 0.9, PALE, 0.2)


@surface(3.4)
def leaves(canvas):
    """Hedges and tree crowns."""
    canvas.fill('#7c8288')
    _pebbles(canvas, 420, 4, '#d4dac8')
    canvas.grain(0.07, 6)


@surface(5.5, **GROUND)
def cobbles(canvas):
    """Rounded street stones."""
    canvas.fill('#77747c')
    _courses(canvas, 14, 10, 0.7, 1.7, 0.13, 0.25)
    canvas.grain(0.035, 4)
    canvas.grain(0.025, 0.3)


@surface(6, **GROUND)
def flagstones(canvas):
    """Big paving slabs."""
    canvas.fill('#7b7880')
    _courses(canvas, 6, 5, 0.45, 0.9, 0.08, 0.15)
    _cracks(canvas, 8, 0.22, '#8d8a8c')
    canvas.grain(0.035, 3)
    canvas.grain(0.02, 0.3)


@surface(9, **GROUND)
def asphalt(canvas):
    """Cracked, patched road."""
    canvas.fill('#cfcfd2')
    canvas.slab(12, 58, 34, 72, '#bcbcc2', 2, 0.3)
    canvas.slab(66, 14, 78, 36, '#d8d6d4', 2, 0.3)
    _cracks(canvas, 16, 0.28, '#84848c')
    _pebbles(canvas, 160, 0.45, PALE)
    canvas.grain(0.04, 4)
    canvas.grain(0.035, 0.2)


@surface(5, **GROUND)
def decking(canvas):
    """The boards of a pier."""
    canvas.fill('#4c4648')
    _courses(canvas, 12, 2, 0.6, 0.4, 0.12, 0.3)
    canvas.grain(0.05, 8, 0.25)


@surface(7, **GROUND)
def dirt(canvas):
    """Trodden earth."""
    canvas.fill('#d2ccc4')
    canvas.grain(0.045, 3)
    canvas.grain(0.035, 0.7)
    _pebbles(canvas, 130, 0.9, PALE)
    _strokes(canvas, 90, (3, 1.5), 0.22, '#f0e8c8', 0.1)


@surface(6, **GROUND)
def grass(canvas):
    """Rough turf."""
    canvas.fill('#b4bab0')
    _strokes(canvas, 3000, (1.6, 2.6), 0.45, '#ccd2bc', 0.2)
    canvas.grain(0.05, 4)


@surface(14, **GROUND)
def water(canvas):
    """Wavelets that catch the moon."""
    canvas.fill('#8c98a4')
    canvas.grain(0.1, 5, 1.2)
    for _ in range(130):
        (x, y), length = canvas.spot(), canvas.random.randint(4, 11)
        canvas.line([(x + step, y + math.sin(step * 0.9) * 0.6)
                     for step in range(length)], 0.45,
                    canvas.vary('#d4e4ec', 0.2))
