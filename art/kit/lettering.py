"""The two digit sets, the logo and the window's icon."""

from kit import icons
from kit.svg import (CREAM, DARK, GOLD, INK, RED, TEAL, Drawing, box, disc,
                     points, polar, star)

# Centre lines in a cell of 32 x 48.
DIGITS = (
    "M9 16a7 7 0 0 1 14 0V30a7 7 0 0 1 -14 0Z",
    "M10 14L17 9V37M10 37H23",
    "M9 15C9 7 23 7 23 16C23 23 9 28 9 37H23",
    "M9 13C13 6 23 9 22 16Q21 22 15 22Q23 22 23 30C23 39 11 39 9 33",
    "M20 37V9H18L7.5 30H25",
    "M22 9H10L9.5 22C17 17 23 22 23 29C23 39 11 39 9 33",
    "M21 10C12 6 9 14 9 22V30a7 7 0 0 0 14 0V28a7 7 0 0 0 -14 0",
    "M8.5 9H23.5Q15 22 14 37",
    "M16 22a6.2 6.5 0 1 1 .1 0ZM16 22a7 7.5 0 1 0 .1 0Z",
    "M11 36C20 40 23 32 23 24V16a7 7 0 0 0 -14 0V18a7 7 0 0 0 14 0",
)

STEM = ("M0 0H36V14L29 18V44L34 50L29 56V82L36 86V100H0V86L7 82V56L2 50L7 44"
        "V18L0 14Z")
RING = ("M22 0H52L72 20V44L77 50L72 56V80L52 100H22L2 80V56L-3 50L2 44V20Z"
        "M30 19L25 25V75L30 81H44L49 75V25L44 19Z")

# Spurred wood-type letters 100 high: (width, [(x, outline)], bulbs).
STEM_BULBS = [(18, y) for y in (11, 37, 63, 89)]
LETTERS = {
    "H": (80, [(0, STEM), (44, STEM), (0, box(26, 41, 28, 18))], []),
    "O": (76, [(1, RING)], []),
    "L": (66, [(0, STEM), (0, "M26 82H46L52 64H66V100H26Z")], []),
    "W": (108, [(0, "M0 0H34V14L29 17L37 58L47 8H63L73 58L81 17L75 14V0H108V14"
                 "L102 18L85 100H65L55 54L45 100H24L6 18L0 14Z")], []),
    "F": (70, [(0, STEM), (0, "M26 0H70V33H57L52 19H26Z"),
               (0, "M26 43H44L48 37H56V67H48L44 61H26Z")],
          STEM_BULBS + [(40, 10), (61, 11), (45, 52)]),
    "A": (88, [(0, "M22 0H60L81 82L88 86V100H52V86L58 83L55 74H32L29 83L35 86"
                "V100H0V86L7 82L27 17L22 13ZM44 27L36 57H51Z")],
          [(43, 11), (31, 37), (24, 63), (18, 89), (56, 37), (63, 63),
           (70, 89)]),
    "I": (36, [(0, STEM)], STEM_BULBS),
    "R": (82, [(0, STEM), (0, "M26 0H58L75 15V40L63 52L75 82L82 86V100H57"
                           "L41 60H26ZM29 18V42H48L53 37V23L48 18Z")],
          STEM_BULBS + [(45, 9), (64, 27), (47, 51), (58, 70), (67, 90)]),
}


def digit(path, paint):
    """One fat digit with a drop shadow."""
    d = Drawing(32, 48)
    with d.moved("translate(0 2.5)"):
        d.line(path, INK, 12)
    d.inked_line(path, d.down(6, 46, paint), 7, 2.5)
    return d


def arched(word, y, scale, radius):
    """Yield each letter with the transform that sets it on an arch."""
    gap = 7
    x = -(sum(LETTERS[letter][0] + gap for letter in word) - gap) / 2
    for letter in word:
        width = LETTERS[letter][0]
        turn = (x + width / 2) * scale / radius * 57.3
        at = polar(300, y + radius, radius, turn)
        yield letter, (f"translate({at[0]:.1f} {at[1]:.1f}) rotate({turn:.1f})"
                       f" scale({scale}) translate({-width / 2} -100)")
        x += width + gap


def set_word(d, placed, face, side):
    """Print a word in passes, so that the letters' parts run together."""
    face_paint = d.down(0, 110, face)
    passes = [(9, INK, 13), (0, INK, 13), (8, side, 5), (4, side, 5),
              (0, CREAM[0], 4.5), (0, face_paint, 0)]
    for drop, paint, rim in passes:
        for letter, transform in placed:
            for x, outline in LETTERS[letter][1]:
                with d.moved(f"{transform} translate({x} {drop})"):
                    if rim:
                        d.line(outline, paint, rim)
                    d.fill(outline, paint)
    for letter, transform in placed:
        with d.moved(transform):
            for index, (x, y) in enumerate(LETTERS[letter][2]):
                d.bulb(x, y, 4.6, lit=(index + ord(letter)) % 7 != 2)


def logo():
    """HOLLOW FAIR on a marquee board, under a skull."""
    d = Drawing(600, 348)
    board = ("M26 112Q300 -8 574 112L552 214Q512 214 506 250Q500 300 440 306"
             "Q340 306 300 334Q260 306 160 306Q100 300 94 250Q88 214 48 214Z")
    d.inked_line(board, d.down(40, 360, GOLD), 14, 4)
    d.inked(board, d.outward(300, 190, 280, [TEAL[1], TEAL[2], DARK[1]]), 1.5)
    for turn in range(-60, 61, 15):
        d.fill(points([(300, 300), polar(300, 300, 235, turn - 3.5),
                       polar(300, 300, 235, turn + 3.5)]), TEAL[0], .1)
    set_word(d, list(arched("HOLLOW", 166, .9, 640)), GOLD, RED[2])
    set_word(d, list(arched("FAIR", 286, 1.0, 2400)), RED, GOLD[2])
    for x in (124, 476):
        d.inked(star(x, 246, 17, 7.5), d.down(228, 264, GOLD), 2)
    for side in ("scale(1 1)", "matrix(-1 0 0 1 600 0)"):
        with d.moved(side):
            d.inked_line("M278 50C250 22 214 30 222 46C226 53 238 49 235 42",
                         GOLD[1], 5)
    with d.moved("translate(266 0) scale(1.06)"):
        icons.skull(d)
    return d


def window_icon():
    """A skull with a clown's nose on a sunburst."""
    d = Drawing(128, 128)
    d.inked(box(4, 4, 120, 120, 26), d.down(0, 128, GOLD), 3)
    d.inked(box(10, 10, 108, 108, 21), d.outward(64, 64, 76, RED), 1.5)
    d.fill(star(64, 64, 53, 30, 14), GOLD[1], .55)
    with d.moved("translate(17.6 19) scale(1.45)"):
        icons.skull(d)
        d.inked(disc(32, 42, 5.5), d.outward(30, 40, 8, RED), 1.3)
    return d


def drawings():
    """Return the digits and the logo by their paths under assets/ui/."""
    made = {"kit/logo": logo()}
    for name, paint in (("gold", GOLD), ("white", CREAM)):
        for value, path in enumerate(DIGITS):
            made[f"kit/digit_{name}_{value}"] = digit(path, paint)
    return made
