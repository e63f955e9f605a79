"""Pictures with clear parts: railings, plants, litter and lamp halos."""

import numpy as np
from PIL import Image

from districts.kit import pictures
from districts.kit.canvas import picture, shade, surface
from districts.kit.pictures import CREAM, GOLD, RED, TEAL, polar


@surface(2.4, 'cutout', 176)
def railing(canvas):
    """Wrought-iron spears."""
    for y in (24, 86):
        canvas.rect(0, y, 100, y + 4, '#d0d0d8')
    for x in range(10, 100, 20):
        canvas.rect(x - 2, 10, x + 2, 99, '#d0d0d8')
        canvas.polygon([(x, 1), (x + 5, 13), (x, 17), (x - 5, 13)], '#ffffff')


@surface(1.8, 'cutout', 112)
def lattice(canvas):
    """One bay of a steel truss."""
    canvas.line([(0, 0), (100, 100)], 8, '#c8c8c8')
    canvas.line([(100, 0), (0, 100)], 8, '#c8c8c8')
    canvas.frame(0, 9, '#f0f0f0')
    canvas.grain(0.06, 4)


@surface(16, 'cutout', 240)
def trestle(canvas):
    """The timbers under a switchback."""
    for y in range(0, 100, 20):
        canvas.line([(0, y), (100, y)], 1.4, '#e0e0e0')
        for x in range(0, 100, 22):
            canvas.line([(x, y), (x + 22, y + 20)], 0.9, '#c0c0c0')
            canvas.line([(x, y), (x, y + 20)], 2.4, '#f0f0f0')


@surface(1.5, 'cutout', 112)
def pickets(canvas):
    """A crooked paling."""
    for y in (38, 76):
        canvas.rect(0, y, 100, y + 8, '#a8a098')
    for x in (12, 37, 62, 87):
        tip, top = x + canvas.random.uniform(-4, 4), canvas.spot(2, 14)[0]
        canvas.polygon([(x - 8, 99), (tip - 8, top + 12), (tip, top),
                        (tip + 8, top + 12), (x + 8, 99)],
                       canvas.vary('#e0dcd4', 0.12))
    canvas.grain(0.06, 0.6, 8)


@picture(16, 16, 'cutout')
def cord(canvas):
    """A wire that shows from both sides."""
    canvas.fill('#30283a')


@picture(240, 48, 'cutout')
def bunting(canvas):
    """A string of pennants."""
    for index, colour in enumerate((RED, CREAM, TEAL, GOLD) * 2):
        x = index * 12.5
        canvas.polygon([(x + 1, 4), (x + 11.5, 4), (x + 6, 98)], colour)
    canvas.rect(0, 0, 100, 8, '#40303a')


@picture(176, 48, 'cutout')
def valance(canvas, first, second):
    """A scalloped hem."""
    for index, colour in enumerate((first, second) * 3):
        x = (index + 0.5) * 100 / 6
        canvas.oval(x, 40, 8.4, 58, shade(colour, 0.7))
        canvas.oval(x, 30, 8.4, 56, colour)
    canvas.rect(0, 0, 100, 16, GOLD)


@picture(128, 80, 'cutout')
def tuft(canvas):
    """Long grass, to be tinted."""
    for _ in range(26):
        x, (lean, top) = canvas.random.uniform(22, 78), canvas.spot(0, 60)
        canvas.polygon([(x - 4, 100), (x + (x - 50) * lean / 80, top),
                        (x + 4, 100)], canvas.vary('#d0d8c0', 0.2))


@picture(240, 200, 'cutout')
def corn(canvas):
    """A row of dry maize."""
    for x in range(9, 96, 9):
        top = canvas.random.uniform(2, 20)
        colour = canvas.vary(canvas.random.choice(('#c8b458', '#8ca848')), 0.2)
        canvas.line([(x, 100), (x + 1, top)], 1.5, colour)
        for index, y in enumerate(range(int(top) + 8, 98, 9)):
            reach = canvas.random.uniform(6, 9) * (-1) ** index
            canvas.polygon([(x, y + 5), (x + reach / 2, y - 7),
                            (x + reach, y + 1), (x + reach / 2, y - 2)],
                           canvas.vary(colour, 0.18))
        canvas.oval(x + 2, top + 36, 1.4, 5, GOLD)


@picture(176, 176, 'cutout')
def foliage(canvas):
    """A ragged clump of leaves, to be tinted."""
    for _ in range(420):
        reach = 45 * canvas.random.random() ** 0.6
        x, y = polar(50, 50, reach, reach, canvas.random.random())
        canvas.polygon([polar(x, y, 5, 3.4, corner / 4 + reach)
                        for corner in range(4)],
                       shade(canvas.vary('#e0e0d0', 0.14), 1.15 - y / 190))


@picture(176, 176, 'cutout')
def spokes(canvas):
    """A cart wheel."""
    canvas.oval(50, 50, 49, 49, '#807880')
    canvas.oval(50, 50, 45, 45, '#e0d8d0')
    canvas.oval(50, 50, 37, 37, (0, 0, 0, 0))
    for spoke in range(10):
        canvas.line([(50, 50), polar(50, 50, 42, 42, spoke / 10)], 5,
                    '#d0c8c0')
    canvas.oval(50, 50, 10, 10, '#807880')


@picture(176, 176, 'cutout')
def litter(canvas, *colours):
    """Fallen leaves, tickets or straw."""
    for _ in range(46):
        reach, turn = canvas.random.uniform(0, 44), canvas.random.random()
        x, y = polar(50, 50, reach, reach, turn)
        canvas.polygon([polar(x, y, 3.6, 2.6, corner / 4 + reach)
                        for corner in range(4)],
                       canvas.vary(canvas.random.choice(colours), 0.2))


@picture(176, 176, 'cutout')
def puddle(canvas, colour):
    """Something spilt."""
    blobs = [(*canvas.spot(28, 72), canvas.random.uniform(9, 20))
             for _ in range(9)]
    blobs += [(*canvas.spot(8, 92), 2) for _ in range(7)]
    for rim, gain in ((2, 0.7), (0, 1)):
        for x, y, radius in blobs:
            canvas.oval(x, y, radius + rim, radius * 0.8 + rim,
                        shade(colour, gain))
    canvas.grain(0.08, 9, 2)


@picture(176, 88, 'cutout')
def fringe(canvas):
    """The ragged edge of a path, to be tinted like it."""
    for _ in range(260):
        x, y = canvas.random.uniform(5, 95), canvas.random.gauss(50, 19)
        radius = max(0.7, 6.5 - abs(y - 50) / 6)
        canvas.oval(x, y, radius, radius * 1.5, '#d2ccc4')
    canvas.grain(0.045, 2)


@picture(128, 128, 'cutout')
def manhole(canvas):
    """An iron cover in the road."""
    for radius, colour in ((26, '#98949c'), (22, '#383844'), (20, '#6c6870')):
        canvas.oval(50, 50, radius, radius, colour)
    for slot in range(10):
        canvas.line([polar(50, 50, reach, reach, slot / 10)
                     for reach in (7, 17)], 2.4, '#383844')


@picture(400, 400, 'cutout')
def clown_face(canvas):
    """The fair's emblem."""
    pictures.clown(canvas, 53, 1.02, 1.2)


@picture(176, 176, 'cutout')
def horse(canvas):
    """A carousel horse."""
    for leg in ([(68, 58), (84, 62), (80, 76)], [(64, 60), (72, 74), (66, 84)],
                [(28, 58), (18, 72), (8, 78)], [(34, 60), (30, 76), (22, 86)]):
        canvas.line(leg, 6, '#d8d0c8')
    canvas.line([(22, 46), (10, 44), (5, 62)], 7, GOLD)
    canvas.line([(58, 42), (64, 20), (74, 12)], 10, GOLD)
    canvas.oval(46, 52, 27, 13, '#f8f0e8')
    canvas.line([(62, 50), (73, 20), (91, 32)], 13, '#f8f0e8')
    canvas.oval(45, 47, 11, 10, RED)
    canvas.oval(78, 21, 2, 2, RED)


@picture(64, 64, 'halo')
def halo(canvas):
    """A lamp's glow in the mist, to be tinted."""
    axis = np.linspace(-1, 1, canvas.width)
    fade = (1 - np.hypot(*np.meshgrid(axis, axis))).clip(0, 1) ** 2.2
    canvas.fill('#ffffff')
    canvas.image.putalpha(Image.fromarray(np.uint8(fade * 150)))
