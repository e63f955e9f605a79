"""The fair's own stars, who are the bosses."""

import numpy as np

from figures import faces
from figures.anatomy import (BLOOD, BONE, Figure, arms, legs, neck_stump,
                             trunk, wound)
from figures.shapes import (ball, band, box, chain, diamonds, dots, gores,
                            limb, mottled, patch, ring, spattered, spot,
                            stripes, stroke)
from figures.skeleton import Build
from figures.walkers import LEATHER, STEEL

GREASEPAINT = mottled("f4f0e8", "d5d6d4")
GOLD = mottled("f2c03a", "c98c1e", 30)
RED = "d81f2a"


def _second_head(figure, glow):
    """The skull on a spring that jumps out when a clown's head pops."""
    pen = figure.carried("second_head", "skull", 620, figure.build.head)
    coil = [(0.04 * np.cos(a), a / 95 - 0.02, 0.04 * np.sin(a))
            for a in np.arange(0, 21, 0.7)]
    pen.add(chain(coil, 0.011), STEEL, 0.002)
    pen = pen.part.on("skull", figure.build.head * 0.8, (0, 0.3, 0))
    faces.skull(pen, mottled(BONE, "c9b88e"), jaw=0.85)
    faces.dead_eyes(pen, glow, BONE, (1.15, 1.15), scowl=0)
    faces.maw(pen, lips="8a7a58")
    pen.add(ball((0, 0.105, 0.15), 0.026), RED, 0.003)


def _knife(figure, side, name):
    pen = figure.carried(name, f"hand_{side}", 90, 1.45)
    pen.add(limb((-0.027, -0.08, -0.06), (-0.027, -0.08, 0.07), 0.015),
            LEATHER)
    pen.add(ball((-0.027, -0.08, 0.23), (0.009, 0.038, 0.19)),
            spattered("dfe8ee", BLOOD, 0.25, 25), 0.004)
    pen.add(ball((-0.027, -0.08, 0.065), (0.018, 0.06, 0.014)), GOLD, 0.004)


def clown_j():
    """A round auguste in polka dots, with far too many teeth."""
    build = Build(leg=0.72, hip=0.13, torso=0.64, shoulder=0.25, arm=0.68,
                  head=1.75, clearance=14)
    figure = Figure(build, GREASEPAINT, triangles=2200)
    figure.head.part.triangles = 1400
    suit = spattered(dots("f7c21e", RED, 7, 0.24), BLOOD, 0.08)
    sleeves = stripes("1f8fb4", "f0ead6", 0.11)
    trunk(figure, (0.25, 0.17, 0.21), (0.31, 0.26, 0.28), (0.22, 0.18, 0.17),
          0.06, paunch=0.03)
    hips = figure.on("hips")
    hips.coat(band(-0.3, 0.66), suit, 0.01)
    for bone, y, z in (("spine", -0.06, 0.31), ("spine", 0.11, 0.31),
                       ("chest", 0.07, 0.205)):
        figure.on(bone).add(ball((0, y, z), 0.048).rough(0.005, 70), "1f8fb4",
                            0.004)
    arms(figure, (0.075, 0.058, 0.066, 0.04), sleeves, 0.94, colour="f6f2e6",
         size=1.7, fists="r")
    legs(figure, (0.125, 0.1, 0.095, 0.04), gores(RED, "f0ead6", 5), 0.9,
         (RED, RED), 1.95)
    faces.ruff(figure.on("neck"), 0.19, gores("f6f2e6", "1f8fb4", 9))
    neck_stump(figure, 0.06)
    figure.anchors["ball_point"] = ("chest", (0, 1.15, 0.1))
    _knife(figure, "r", "right_weapon")
    head = figure.head
    faces.skull(head, GREASEPAINT, jaw=1.2, jowls=0.048, chin=1.1, drop=0.035)
    head.pair.paint(stroke([(0.05, 0.2), (0.056, 0.262)], 0.026, 0.002)
                    | stroke([(0.05, 0.125), (0.054, 0.075)], 0.02, 0.002),
                    "1f6fc4")
    faces.dead_eyes(head, "ffe01e", "1d1220", (1.08, 1.08), "17407e", 0.034)
    faces.maw(head, 0.072, 0.034, 9, 0.022, RED, grin=0.034)
    head.add(ball((0, 0.108, 0.16), 0.034), "f01f24", 0.003, glow=0.15)
    head.paint(spot(0.01, 0.122, 0.008), "ffd8d0", 0.004)
    curls = mottled("ff6a14", "d8380e", 55)
    for centre, radius in (((0.14, 0.21, -0.01), 0.062),
                           ((0.195, 0.25, -0.02), 0.048),
                           ((0.17, 0.155, -0.04), 0.048),
                           ((0.06, 0.17, -0.11), 0.07)):
        head.pair.add(ball(centre, radius).rough(0.009, 50), curls, 0.008)
    head.add(limb((0.02, 0.28, 0.02), (0.06, 0.42, 0.02), 0.058, 0.008),
             stripes("1f8fb4", "f7c21e", 0.05), 0.004)
    head.add(ball((0.062, 0.43, 0.02), 0.022), RED, 0.004)
    _second_head(figure, "ffe01e")
    return figure


def clown_k():
    """A spindly harlequin with a jester's cap and two knives."""
    build = Build(leg=1.0, hip=0.095, torso=0.6, shoulder=0.22, arm=0.82,
                  head=1.55)
    figure = Figure(build, GREASEPAINT, triangles=2100)
    figure.head.part.triangles = 1400
    purple, green = "7a2fb4", "2fc48a"
    trunk(figure, (0.15, 0.11, 0.11), (0.105, 0.15, 0.09), (0.19, 0.17, 0.13))
    hips = figure.on("hips")
    hips.coat(band(-0.3, 0.62), diamonds(purple, green, 6, 0.2), 0.01)
    hips.add(ring((0, 0.06, 0), 0.15, 0.04, pleats=7), "241a30", 0.01)
    hips.coat(band(0.12, 0.17), GOLD, 0.005)
    arms(figure, (0.05, 0.036, 0.044, 0.028), stripes("241a30", "f0ead6", 0.1),
         0.95, colour="b41f3a", size=1.45, fists="lr")
    legs(figure, (0.078, 0.046, 0.056, 0.03),
         diamonds(purple, "241a30", 3, 0.22), 0.97, (green, purple), 1.25)
    for side in "lr":
        figure.on(f"upper_arm_{side}").add(ball((0, -0.04, 0), 0.1),
                                           gores(purple, GOLD, 6), 0.006)
        foot = figure.on(f"foot_{side}")
        foot.add(chain([(0, -0.04, 0.2), (0, -0.01, 0.3), (0, 0.07, 0.32)],
                       0.04, 0.012), green if side == "l" else purple)
        foot.add(ball((0, 0.09, 0.3), 0.026), GOLD, 0.003)
    faces.ruff(figure.on("neck"), 0.15, gores("f6f2e6", "b41f3a", 9))
    neck_stump(figure)
    _knife(figure, "r", "right_weapon")
    _knife(figure, "l", "left_weapon")
    head = figure.head
    faces.skull(head, GREASEPAINT, jaw=0.9, chin=0.8, drop=0.035)
    head.moving_with("jaw").add(limb((0, -0.03, 0.1), (0, -0.075, 0.135),
                                     0.028, 0.011),
                                GREASEPAINT)
    head.pair.paint(stroke([(0.052, 0.125), (0.06, 0.06)], 0.014, 0.001),
                    faces.INK)
    faces.dead_eyes(head, "3affb0", GREASEPAINT, socket="140c1c", scowl=0.042)
    head.add(limb((0, 0.135, 0.13), (0, 0.095, 0.205), 0.018, 0.007),
             GREASEPAINT, 0.012)
    head.paint(ball((0, 0.095, 0.205), 0.022), "b41f3a", 0.006)
    faces.maw(head, 0.06, 0.03, 8, 0.024, "5a1470", grin=0.04)
    faces.hair_cap(head, "241a30", 0.225, 0.04, 0.008)
    for x, colour in ((1, purple), (-1, green)):
        horn = [(0.045 * x, 0.25, 0), (0.13 * x, 0.345, 0),
                (0.22 * x, 0.35, 0.02), (0.27 * x, 0.27, 0.04)]
        head.add(chain(horn, 0.07, 0.012), colour, 0.008)
        head.add(ball((0.275 * x, 0.245, 0.04), 0.027), GOLD, 0.003)
    head.add(ring((0, 0.232, 0.008), 0.112, 0.015, (-6, 0, 0)), GOLD, 0.003)
    _second_head(figure, "3affb0")
    return figure


def _mallet(figure):
    pen = figure.carried("right_weapon", "hand_r", 220, 2.6, 0.6)
    pen.add(limb((-0.027, -0.08, -0.08), (-0.027, -0.08, 0.36), 0.015),
            LEATHER)
    drum = limb((0, -0.2, 0), (0, 0.2, 0), 0.078) & band(-0.125, 0.125)
    pen.add(drum.placed((-0.027, -0.08, 0.37), (0, 0, 0)),
            spattered(stripes(RED, "f0ead6", 0.1), BLOOD, 0.2, 25), 0.004)
    for y in (-0.195, 0.035):
        pen.add(ring((-0.027, y, 0.37), 0.073, 0.011), "4a4a54", 0.003)


def _muscles(figure, skin):
    chest = figure.on("chest")
    chest.pair.add(ball((0.18, 0.13, 0.22), (0.2, 0.15, 0.13), (0, 15, 10)),
                   skin, 0.025)
    chest.pair.add(ball((0.18, 0.36, -0.05), (0.22, 0.13, 0.16), (0, 0, -22)),
                   skin, 0.05)
    for side in "lr":
        arm = figure.on(f"upper_arm_{side}")
        arm.add(ball((0.03, -0.04, 0), (0.19, 0.2, 0.19)), skin, 0.02)
        arm.add(ball((0, -0.3, 0.06), (0.135, 0.17, 0.15)), skin, 0.02)
        figure.on(f"forearm_{side}").add(
            limb((0, -0.34, 0), (0, -0.5, 0), 0.145, 0.115)
            & band(-0.5, -0.34),
            dots(LEATHER, "d8dce0", 6, 0.12), 0.004)


def strongman():
    """The giant of the big top: leotard, moustache and mallet."""
    skin = mottled("a3b48e", "7c8a96", 7)
    build = Build(leg=0.98, hip=0.18, torso=1.02, shoulder=0.5, arm=1.06,
                  head=1.85, stoop=0.13, clearance=14, ankle=0.11)
    figure = Figure(build, skin, triangles=2900)
    figure.head.part.triangles = 1300
    leotard = spattered(stripes("c81f2a", "f0e6cc", 0.17), BLOOD, 0.1, 8)
    trunk(figure, (0.29, 0.2, 0.22), (0.29, 0.3, 0.25), (0.46, 0.34, 0.3),
          0.13, paunch=0.03)
    arms(figure, (0.15, 0.11, 0.155, 0.085), skin, 0, size=2.6, fists="lr")
    _muscles(figure, skin)
    hips = figure.on("hips")
    suit = box((0, 0.15, 0), (0.4, 0.45, 0.5))
    for side in (1, -1):
        for x in (1, -1):
            strap = [(0.12 * x, 0.5), (0.27 * x, 0.75), (0.28 * x, 1.1)]
            suit |= stroke(strap, 0.11, 0.035, side)
    hips.coat(suit, leotard, 0.01)
    hips.coat(band(0.07, 0.25) & suit, LEATHER, 0.02)
    hips.add(ball((0, 0.16, 0.285), (0.16, 0.125, 0.04)), GOLD, 0.004)
    for angle in np.radians(np.arange(0, 360, 72)):
        tip = (0.095 * np.sin(angle), 0.155 + 0.095 * np.cos(angle))
        hips.paint(stroke([(0, 0.155), tip], 0.032, 0.002), "a8141e")
    legs(figure, (0.185, 0.115, 0.13, 0.075), leotard, 0.24,
         ("2a2026", "2a2026"), 1.9, boot=0.28)
    chest = figure.on("chest")
    wound(chest, (-0.1, 0.15, 0.34), (0.05, 0.06, 0.03))
    faces.stitches(chest.part.on("chest", 2.6), (0.06, 0.12), (0.01, 0.01), 6)
    neck_stump(figure, 0.13)
    _mallet(figure)
    head = figure.head
    faces.skull(head, skin, jaw=1.4, chin=1.6, drop=0.035)
    faces.dead_eyes(head, "ff3a1a", "1d1620", (0.85, 0.85), scowl=0.04)
    faces.maw(head, 0.058, 0.03, 6, 0.014, "5a3a48")
    faces.nose(head, "9a8a90", 1.35)
    curl = [(0.012, 0.078, 0.152), (0.06, 0.066, 0.148), (0.115, 0.066, 0.125),
            (0.152, 0.095, 0.115), (0.145, 0.13, 0.115)]
    head.pair.add(chain(curl, 0.022, 0.008), faces.hair("17121a", "38303c"),
                  0.004)
    head.add(ball((-0.05, 0.245, 0.045), (0.062, 0.042, 0.075), (10, 0, 30)),
             STEEL, 0.003)
    for x, y in ((-0.02, 0.255), (-0.05, 0.235), (-0.08, 0.22)):
        head.paint(spot(x, y, 0.005), faces.INK)
    faces.stitches(head, (0.02, 0.275), (0.07, 0.21))
    head.paint(patch(0, -0.04, 0.002, 0.022), "4a4a54", 0.003)
    return figure
