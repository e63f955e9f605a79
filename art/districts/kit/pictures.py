"""One-off pictures: windows, doors, signs, posters and painted goods."""

import math

from districts.kit.canvas import SERIF_FONT, picture, shade

INK, CREAM, RED, GOLD = '#2a1a28', '#f4e4bc', '#c8322e', '#f2b53a'
TEAL, PLUM = '#24868c', '#5e2f78'
LIGHTS = {
    'warm': ('#ff9c3a', '#ffe9a0'), 'sick': ('#4fc890', '#dcffc8'),
    'cold': ('#58a8d8', '#dcf6ff'), 'red': ('#c02838', '#ff9660'),
    'dark': ('#7088b8', '#2a3050'),
}
BOTTLES = ('#a8402c', '#4c7a48', '#7a4a8c', '#c87a2c', '#385c88')


def polar(x, y, across, down, turn):
    """A point on an ellipse; `turn` goes from 0 to 1."""
    return (x + across * math.sin(turn * math.tau),
            y - down * math.cos(turn * math.tau))


def star(canvas, x, y, across, down, colour):
    """A five-pointed star."""
    canvas.polygon([polar(x, y, across / (1 + tip % 2 * 1.3),
                          down / (1 + tip % 2 * 1.3), tip / 10)
                    for tip in range(10)], colour)


def sunburst(canvas, colour):
    """Rays from the middle."""
    canvas.fill(colour)
    for ray in range(12):
        canvas.polygon([(50, 50), polar(50, 50, 99, 99, ray / 12),
                        polar(50, 50, 99, 99, (ray + 0.5) / 12)],
                       shade(colour, 1.3))


def _lurker(canvas):
    canvas.oval(56, 52, 13, 11, INK)
    canvas.oval(54, 92, 26, 30, INK)
    canvas.line([(38, 74), (22, 60), (24, 40)], 8, INK)
    for x in (51, 61):
        canvas.oval(x, 51, 2.6, 1.8, '#f4ff90')


@picture(96, 128)
def window(canvas, light, dressing):
    """Panes with 'curtains', a 'blind', a 'lurker', 'boards' or nothing."""
    canvas.fill(*LIGHTS[light])
    drape = shade(LIGHTS[light][0], 0.7)
    if light == 'dark':
        canvas.polygon([(10, 60), (70, 5), (90, 5), (10, 80)], '#7890bc')
    if dressing == 'curtains':
        for edge, inward in ((0, 1), (100, -1)):
            canvas.polygon([(edge, 0), (edge + 46 * inward, 0),
                            (edge + 20 * inward, 58),
                            (edge + 24 * inward, 100), (edge, 100)], drape)
    if dressing == 'blind':
        for slat in range(7):
            canvas.line([(0, slat * 7), (100, slat * 8.4)], 6, drape)
    if dressing == 'lurker':
        _lurker(canvas)
    canvas.rect(47, 0, 53, 100, '#402c30')
    canvas.rect(0, 36, 100, 40, '#402c30')
    canvas.frame(0, 7, '#402c30')
    if dressing == 'boards':
        for left, right in ((18, 30), (56, 46), (70, 84)):
            canvas.line([(0, left + 2), (100, right + 2)], 20, INK)
            canvas.line([(0, left), (100, right)], 18,
                        canvas.vary('#c09868', 0.15))


@picture(240, 112)
def shop_window(canvas, light):
    """Shelves of jars behind small panes."""
    canvas.fill(*LIGHTS[light])
    for shelf in (48, 88):
        canvas.rect(0, shelf, 100, shelf + 4, '#8a4c2c')
        for x in range(6, 94, 8):
            top = shelf - canvas.random.uniform(12, 28)
            colour = canvas.random.choice(BOTTLES)
            canvas.slab(x, top, x + 5.5, shelf, colour, 1.5)
            canvas.rect(x + 1.8, top - 5, x + 3.7, top, colour)
    for bar in (33, 66):
        canvas.rect(bar - 1, 0, bar + 1, 100, '#402c30')
    canvas.frame(0, 6, '#402c30')


@picture(288, 112)
def gallery(canvas):
    """A shooting gallery's targets and tin ducks."""
    canvas.fill('#3c2c78', '#48a8c0')
    for x in range(12, 95, 19):
        for radius, colour in ((7, CREAM), (5, RED), (3, CREAM), (1.4, RED)):
            canvas.oval(x, 28, radius, radius * 2.6, colour)
        canvas.oval(x, 76, 6, 11, GOLD)
        canvas.oval(x + 4, 61, 3, 8, GOLD)
        canvas.polygon([(x + 6, 58), (x + 10, 62), (x + 6, 66)], RED)
    for x in range(0, 101, 8):
        canvas.oval(x, 96, 5, 13, '#2868b0')
    canvas.frame(0, 5, GOLD)


@picture(128, 128)
def leaded(canvas, light):
    """Many small panes; 'stained' colours them."""
    canvas.fill('#33262e')
    for x in range(4, 96, 23):
        for y in range(3, 96, 19):
            colour = canvas.random.choice(
                LIGHTS.get(light, (RED, GOLD, '#48b8c8', '#9858c8', GOLD)))
            canvas.rect(x + 1.5, y + 1, x + 21.5, y + 17,
                        canvas.vary(colour, 0.15))


@picture(96, 128)
def door(canvas):
    """A panelled door, to be tinted."""
    canvas.fill('#c8c0b8', '#a8a098')
    for x in (14, 54):
        for top, bottom in ((10, 44), (54, 90)):
            canvas.rect(x - 2, top - 2, x + 34, bottom + 2, '#7c7470')
            canvas.slab(x, top, x + 32, bottom, '#d4ccc4', 1, 2)
    canvas.oval(88, 50, 5, 3.4, '#fff0a0')
    canvas.frame(0, 3, '#504848')
    canvas.grain(0.04, 0.6, 10)


@picture(96, 128)
def gloom(canvas):
    """An open doorway, and a passage that fades into the dark."""
    for step in range(12):
        inset, gain = step * 2.8, 1 - step / 14
        canvas.rect(inset, inset, 100 - inset, 100, shade('#443450', gain))
    for step in range(12):
        inset, foot = step * 2.8, 100 - step * 2.4
        canvas.polygon([(inset, foot), (100 - inset, foot),
                        (97 - inset, foot - 2.6), (inset + 3, foot - 2.6)],
                       shade('#786470', 1 - step / 13))


@picture(128, 128)
def braced(canvas, boards, braces):
    """Boards in a cross-braced frame: a crate's side or a barn's door."""
    canvas.fill(shade(boards, 0.5))
    for x in range(0, 100, 20):
        canvas.slab(x + 1, 0, x + 19, 100, canvas.vary(boards, 0.1))
    for thickness, colour in ((14, shade(boards, 0.5)), (10, braces)):
        canvas.line([(4, 4), (96, 96)], thickness, colour)
        canvas.line([(96, 4), (4, 96)], thickness, colour)
    canvas.frame(0, 13, shade(boards, 0.5))
    canvas.frame(1, 10, braces)
    canvas.grain(0.05, 0.7, 8)


@picture(48, 128)
def slats(canvas):
    """A shutter, a grille or a roller door, to be tinted."""
    canvas.fill('#68646c')
    for y in range(2, 98, 8):
        canvas.slab(0, y, 100, y + 7, canvas.vary('#d8d4d0', 0.06), 0.1, 1.6)
    canvas.frame(0, 2.5, '#b8b4b0')


@picture(32, 96)
def stave(canvas):
    """One side of a barrel, with its hoops."""
    canvas.fill('#e0d8d0', '#c8c0b8')
    canvas.grain(0.06, 3, 14)
    for x in (0, 50):
        canvas.rect(x, 0, x + 5, 100, '#847870')
    canvas.slab(-5, 18, 105, 36, '#707488', 0.1, 3)


@picture(128, 128)
def books(canvas):
    """Three shelves of spines."""
    canvas.fill('#30222a')
    for shelf in (33, 64, 95):
        for x in range(5, 92, 7):
            top = shelf - canvas.random.uniform(18, 27)
            canvas.slab(x, top, x + 6.4, shelf, canvas.random.choice(BOTTLES))
            canvas.rect(x + 1, top + 4, x + 5, top + 5.5, GOLD)
        canvas.rect(0, shelf, 100, shelf + 3, '#98683c')
    canvas.frame(0, 5, '#98683c')


@picture(320, 72)
def sign(canvas, words, board, letters=CREAM):
    """A lettered board."""
    canvas.fill(shade(board, 1.1), shade(board, 0.8))
    canvas.frame(7, 4, letters)
    canvas.text(words, 53, 76, letters)
    canvas.grain(0.04, 5, 1)


@picture(480, 128)
def marquee(canvas, words, board):
    """A showman's sign, ringed with bulbs."""
    sunburst(canvas, board)
    canvas.frame(0, 15, shade(board, 0.5))
    canvas.frame(14, 2, GOLD)
    spots = [(2 + x * 4.8, y) for x in range(21) for y in (7.5, 92.5)]
    for x, y in spots + [(x, y) for x in (2, 98) for y in (29, 50, 71)]:
        canvas.oval(x, y, 1.6, 6, '#e88a30')
        canvas.oval(x, y, 1.05, 4, '#fffad0')
    canvas.text(words, 51, 52, '#ffeeb0', SERIF_FONT, 84)


def clown(canvas, y, across, down):
    """A grinning clown's face; the scales fit it to the canvas."""
    def oval(right, lower, wide, tall, colour):
        canvas.oval(50 + right * across, y + lower * down, wide * across,
                    tall * down, colour)

    for side in (-1, 1):
        for right, lower in ((30, -18), (36, -4), (22, -28)):
            oval(side * right, lower, 12, 12, '#e8641e')
    oval(0, 0, 31, 37, INK)
    oval(0, 0, 29, 35, '#f8f0e0')
    for shape in ((11, 23, 19, RED), (11, 19, 14, INK), (7, 18, 11, CREAM)):
        oval(0, *shape)
    for tooth in range(-12, 13, 6):
        oval(tooth, 13, 0.6, 7, INK)
    oval(0, 0, 25, 11, '#f8f0e0')
    for side in (-1, 1):
        oval(side * 12, -13, 3, 15, TEAL)
        oval(side * 12, -12, 8, 7, INK)
        oval(side * 11, -11, 3, 3, '#e8ff60')
    oval(0, 1, 7, 7, RED)
    oval(-2, -1, 2, 2, CREAM)


def _strongman(canvas):
    canvas.line([(12, 32), (88, 32)], 3, INK)
    for side in (-1, 1):
        canvas.oval(50 + side * 34, 32, 11, 8, INK)
        canvas.line([(50 + side * 10, 52), (50 + side * 25, 46),
                     (50 + side * 19, 32)], 10, '#9cba78')
        canvas.line([(50 + side * 5, 66), (50 + side * 14, 79)], 9, '#9cba78')
    canvas.polygon([(32, 48), (68, 48), (58, 70), (42, 70)], RED)
    canvas.oval(50, 42, 8, 7, '#9cba78')
    canvas.line([(42, 43), (46, 45), (50, 43.5), (54, 45), (58, 43)], 2, INK)


def _big_top(canvas):
    canvas.polygon([(50, 24), (64, 27), (50, 31)], GOLD)
    for stripe in range(7):
        left, colour = 15 + stripe * 10, (RED, CREAM)[stripe % 2]
        canvas.polygon([(50, 31), (left, 56), (left + 10, 56)], colour)
        canvas.rect(left, 58, left + 10, 77, colour)
    canvas.polygon([(50, 58), (39, 77), (61, 77)], INK)


POSTERS = (
    ('HOLLOW FAIR', 'DIE LAUGHING', TEAL,
     lambda canvas: clown(canvas, 52, 0.9, 0.66)),
    ('THE STRONGMAN', 'HE NEVER TIRES', '#c88a24', _strongman),
    ('ONE NIGHT ONLY', 'STAY FOREVER', PLUM, _big_top),
)


@picture(176, 240)
def poster(canvas, number):
    """One of the fair's bills."""
    head, foot, colour, draw = POSTERS[number]
    sunburst(canvas, colour)
    draw(canvas)
    canvas.rect(0, 0, 100, 20, '#a82428')
    canvas.rect(0, 82, 100, 100, INK)
    canvas.text(head, 12, 16, CREAM)
    canvas.text(foot, 90, 12, GOLD)
    canvas.frame(0, 2.6, CREAM)
    canvas.grain(0.045, 4)


@picture(176, 176)
def clock(canvas):
    """A dial at five to midnight."""
    canvas.fill('#4a3830')
    canvas.oval(50, 50, 48, 48, '#e89a38')
    canvas.oval(50, 50, 43, 43, '#fff0b8')
    for hour in range(12):
        canvas.line([polar(50, 50, reach, reach, hour / 12)
                     for reach in (31, 40)], 3.4, INK)
    for reach, turn in ((34, 0.91), (23, 0.995)):
        canvas.line([(50, 50), polar(50, 50, reach, reach, turn)], 4.5, INK)


@picture(64, 64)
def cross(canvas):
    """The hospital's green cross."""
    canvas.fill('#f0fff0')
    canvas.rect(37, 12, 63, 88, '#18b068')
    canvas.rect(12, 37, 88, 63, '#18b068')


@picture(96, 96)
def wheel(canvas):
    """A tyre on a bolted hub."""
    canvas.fill('#34303c')
    for radius, colour in ((42, '#484450'), (29, '#24202c'), (26, '#e0d0a8'),
                           (20, '#b8a888'), (7, '#e8e0d0')):
        canvas.oval(50, 50, radius, radius, colour)
    for bolt in range(6):
        canvas.oval(*polar(50, 50, 13, 13, bolt / 6), 2.4, 2.4, '#585058')


@picture(96, 96)
def starred(canvas, colour):
    """A gilded fairground panel."""
    sunburst(canvas, colour)
    star(canvas, 50, 52, 32, 32, GOLD)
    canvas.frame(0, 7, GOLD)
    canvas.frame(7, 2, INK)
    canvas.grain(0.04, 4)


@picture(96, 64)
def grin(canvas):
    """A pumpkin's carved face, lit from within."""
    canvas.fill('#f08020', '#c85410')
    for x in (30, 70):
        canvas.polygon([(x - 13, 42), (x, 12), (x + 13, 42)], '#fff8a0')
    canvas.polygon([(12, 54), (32, 66), (41, 57), (50, 68), (59, 57), (68, 66),
                    (88, 54), (70, 88), (30, 88)], '#fff8a0')


@picture(96, 128)
def epitaph(canvas):
    """A headstone's face."""
    canvas.fill('#dcdcd8', '#98a890')
    canvas.text('RIP', 34, 26, '#686870', SERIF_FONT)
    for y in (56, 66):
        canvas.line([(24, y), (76, y)], 3, '#80848a')
    canvas.grain(0.06, 3)


@picture(32, 32)
def lamp_glass(canvas):
    """A bulb or a lantern's pane, to be tinted."""
    canvas.fill('#d8c8b0')
    canvas.oval(50, 50, 42, 46, '#ffffff')
