"""The features of a head, drawn in the skull bone's frame.

The crown is at y = 0.29, the eyes at 0.148, the mouth at 0.035 and the tip of
the nose near z = 0.17.
"""

import numpy as np

from figures.anatomy import BLOOD, BONE, MEAT
from figures.shapes import ball, band, box, limb, mottled, ring, spot, stroke

THROAT = "2a060c"
INK = "1d1220"


def skull(pen, skin, jaw=1.0, jowls=0.0, chin=1.0, drop=0.03, gaunt=True):
    """Cranium, cheeks, ears and a jaw that hangs `drop` open."""
    pen.add(ball((0, 0.168, 0.01), (0.118, 0.122, 0.132)), skin)
    pen.add(ball((0, 0.095, 0.052), (0.088, 0.075, 0.088)), skin, 0.03)
    cheek = (ball((0.07, 0.104, 0.085), (0.034, 0.025, 0.034)) if gaunt
             else ball((0.048, 0.085, 0.06), (0.046, 0.06, 0.058)))
    pen.pair.add(cheek, skin, 0.02)
    lower = pen.moving_with("jaw")
    lower.add(ball((0, 0.045 - drop, 0.052), (0.068 * jaw, 0.052, 0.078)),
              skin, 0.02)
    lower.pair.add(limb((0.07 * jaw, 0.06, 0.005),
                        (0.03 * jaw, 0.01 - drop, 0.095), 0.027), skin, 0.02)
    lower.add(ball((0, 0.004 - drop, 0.106),
                   (0.038 * chin, 0.028 * chin, 0.03 * chin)), skin, 0.02)
    if jowls:
        pen.pair.add(ball((0.075, 0.05, 0.045), jowls), skin, 0.03)
    pen.pair.add(ball((0.124, 0.13, 0), (0.014, 0.04, 0.028), (0, -30, -14)),
                 skin, 0.01)
    pen.pair.paint(ball((0.137, 0.13, 0.01), (0.012, 0.022, 0.014)), "6b3a44",
                   0.006, 0.6)


def dead_eyes(pen, glow, brow, sizes=(1.0, 1.0), socket="33202f", scowl=0.026):
    """Burning eyes in dark sockets under a heavy brow; left size first."""
    for x, size in zip((0.05, -0.05), sizes):
        pen.paint(spot(x, 0.143, 0.043 * size, 0.043 * size), socket, 0.01,
                  0.8)
        pen.carve(ball((x, 0.148, 0.138), (0.036 * size, 0.033 * size, 0.03)),
                  socket, 0.012)
        pen.add(ball((x, 0.148, 0.108), 0.028 * size), glow, 0.002, glow=1)
        pen.paint(spot(x * 0.94, 0.146, 0.014 * size), "fffbe0", 0.006, glow=1)
        pen.paint(spot(x * 0.94, 0.146, 0.0048), INK)
    pen.pair.add(limb((0.014, 0.168, 0.134), (0.086, 0.168 + scowl, 0.105),
                      0.015, 0.013), brow, 0.012)


def living_eyes(pen, iris, brow, scowl=0.012, lids=0.017):
    """Eyes with whites and lashes; a negative `scowl` looks worried."""
    both = pen.pair
    both.paint(spot(0.048, 0.15, 0.036, 0.028), "9a5f50", 0.012, 0.45)
    both.paint(spot(0.049, 0.149, 0.029, lids + 0.003, 6), INK)
    white = spot(0.048, 0.146, 0.026, lids, 6)
    both.paint(white, "ffffff")
    both.paint(spot(0.045, 0.148, 0.0145) & white, iris)
    both.paint(spot(0.045, 0.148, 0.0075), INK)
    for x in (0.05, -0.04):
        pen.paint(spot(x, 0.153, 0.0036), "ffffff", glow=1)
    both.paint(stroke([(0.018, 0.186 - scowl), (0.055, 0.188),
                       (0.084, 0.18 + scowl / 3)], 0.008, 0.005), brow)


def nose(pen, skin, size=1.0):
    """A nose with nostrils."""
    pen.add(limb((0, 0.15, 0.128), (0, 0.104, 0.14 + 0.016 * size), 0.01,
                 0.017 * size), skin, 0.012)
    pen.pair.add(ball((0.017 * size, 0.097, 0.14), 0.013 * size), skin, 0.008)
    pen.pair.paint(ball((0.013 * size, 0.087, 0.15), 0.007 * size), INK, 0.003,
                   0.8)


def nose_hole(pen):
    """What is left when the nose has gone."""
    pen.add(ball((0, 0.118, 0.135), (0.016, 0.022, 0.016)), "66705a", 0.015)
    pen.pair.carve(ball((0.009, 0.103, 0.148), (0.008, 0.016, 0.016),
                        (0, 0, 15)), THROAT, 0.004)


def maw(pen, width=0.056, height=0.032, teeth=6, fang=0.018, lips=BLOOD,
        grin=0.0, throat=THROAT, glow=0):
    """An open mouth with uneven teeth; `grin` lifts its corners."""
    middle = 0.064 - height

    def opening(extra):
        shape = ball((0, middle, 0.125), (width + extra, height + extra, 0.07))
        for x in (width, -width) if grin else ():
            shape |= limb((x / 2, middle, 0.12), (x * 1.1, 0.05 + grin, 0.105),
                          height * 0.8 + extra, 0.005 + extra)
        return shape
    pen.paint(opening(0.011), lips, 0.002, 0.95)
    pen.carve(opening(0), throat, 0.005, glow)
    lower = pen.moving_with("jaw")
    lower.add(ball((0, middle - height * 0.8, 0.085), (0.028, 0.013, 0.035)),
              "a83246", 0.004)
    uneven = np.random.default_rng(teeth).uniform(0.7, 1.25, (teeth, 2))
    enamel = mottled(BONE, "cdb676", 70)
    for along, (top, bottom) in zip(np.linspace(-0.8, 0.8, teeth), uneven):
        x, z = along * width, 0.128 - 9 * (along * width) ** 2
        edge = height * np.sqrt(1 - along ** 2)
        y = middle + edge + grin * along ** 2
        pen.add(limb((x, y + 0.002, z), (x, y - fang * top, z + 0.003),
                     0.0088, 0.0055), enamel, 0.002)
        y = middle - edge
        if abs(along) < 0.7:
            lower.add(limb((x, y - 0.002, z - 0.008),
                           (x, y + 0.7 * fang * bottom, z - 0.005), 0.008,
                           0.005), enamel, 0.002)


def stitches(pen, start, end, count=4):
    """A sewn-up cut on a front surface."""
    start, end = np.array(start), np.array(end)
    across = (end - start)[::-1] * (1, -1)
    across *= 0.01 / np.linalg.norm(across)
    pen.paint(stroke([start, end], 0.003), BLOOD)
    for point in np.linspace(start, end, count + 2)[1:-1]:
        pen.paint(stroke([point - across, point + across], 0.002), INK)


def drool(pen, colour=BLOOD, glow=0):
    """Runs down the chin."""
    for x, end in ((0.022, -0.05), (-0.004, -0.03), (-0.03, -0.04)):
        pen.paint(stroke([(x, -0.006), (x, end)], 0.007, 0.003), colour,
                  glow=glow)


def hair(colour, shine):
    """A colour with strands in it."""
    return mottled(colour, shine, (90, 9, 60))


def hair_cap(pen, colour, fringe=0.225, nape=0.06, volume=0.014):
    """Hair over the crown and the back of the head, clear of the face."""
    cap = ball((0, 0.172, 0.002), np.add((0.118, 0.122, 0.134), volume))
    face = box((0, fringe - 0.2, 0.16), (0.2, 0.2, 0.145), 0.05)
    pen.add(cap.rough(0.004, (60, 8, 60)) - face.rough(0.008, (70, 5, 5))
            & band(nape, 1), colour, 0.004)


def brain(pen, centre):
    """A broken crown with the brain bulging out."""
    pen.paint(ball(centre, 0.075).rough(0.012, 50), MEAT)
    pen.add(ball(centre, (0.056, 0.046, 0.064)).rough(0.006, 75),
            mottled("f08a9c", "b8425e", 90), 0.004)


def helmet(figure):
    """A builder's hard hat, which takes head shots until it flies off."""
    pen = figure.carried("helmet", "skull", 170, figure.build.head, 0.8)
    paint = mottled("f5b417", "d98a12", 20)
    pen.add(ball((0, 0.215, 0.008), (0.156, 0.158, 0.17)) & band(0.205, 1),
            paint)
    pen.add(ball((0, 0.21, 0.035), (0.172, 0.014, 0.205)), paint, 0.012)
    pen.add(ball((0, 0.235, 0.008), (0.028, 0.154, 0.17)) & band(0.22, 1),
            "ffd23c", 0.006)
    pen.paint(band(0.232, 0.25), "3a2a20")
    pen.paint(spot(0.075, 0.29, 0.016).rough(0.006, 90), "5a4630")


def pig_head(figure, offset=(0, 0, 0)):
    """A carnival pig's head that swallows the figure's own."""
    part = figure.part("pig_head", 380, cell=0.006 * figure.build.head,
                       texels=0.9, carried_by="skull")
    pen = part.on("skull", figure.build.head * 1.04, offset)
    pink = mottled("f7a3ab", "ee8c9b")
    pen.add(ball((0, 0.15, 0.015), (0.175, 0.2, 0.185)), pink)
    pen.pair.add(ball((0.085, 0.04, 0.07), 0.11), pink, 0.04)
    pen.add(ball((0, 0.09, 0.21), (0.072, 0.056, 0.09))
            & box((0, 0.1, 0.16), 0.1), "f2778c", 0.02)
    both = pen.pair
    both.add(ball((0.15, 0.32, 0.04), (0.052, 0.09, 0.02), (25, 0, -38)),
             "f08596", 0.025)
    both.paint(spot(0.026, 0.09, 0.012, 0.02), "5c1c30")
    both.paint(spot(0.135, 0.07, 0.035), "f0607a", 0.02, 0.7)
    both.paint(spot(0.072, 0.2, 0.034), "ffffff")
    both.paint(spot(0.064, 0.196, 0.016), INK)
    both.paint(stroke([(0, 0), (0.05, 0.002), (0.09, 0.03)], 0.006), "5c1c30")


def ruff(pen, radius, colour):
    """A clown's pleated collar, on the neck bone."""
    pen.add(ring((0, 0.015, 0.01), radius, radius * 0.3, pleats=9)
            | ball((0, 0.015, 0.01), (radius, 0.03, radius)), colour, 0.004)
