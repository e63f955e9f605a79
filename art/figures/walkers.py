"""The townsfolk who walk at the player and can lose arms, legs and head."""

from figures import faces
from figures.anatomy import (BLOOD, BONE, Figure, arms, legs, neck_stump, torn,
                             trunk, wound)
from figures.shapes import (ball, band, box, chain, limb, mottled, patch,
                            pattern, ramp, ring, spattered, spot, stripes,
                            stroke)
from figures.skeleton import Build

STEEL = mottled("b9c4cc", "8794a0", 25)
LEATHER = mottled("5a3620", "3e2416")


def belt(pen, height, colour=LEATHER, width=0.02):
    """A belt with a brass buckle, on the hips."""
    pen.coat(band(height - width, height + width), colour, 0.005)
    pen.paint(patch(0, height, width * 1.4, width * 1.1)
              - patch(0, height, width * 0.7, width * 0.5), "e2b040")


def _finish(figure, neck=0.05):
    neck_stump(figure, neck)
    faces.helmet(figure)
    faces.pig_head(figure)
    return figure


def thin_walker():
    """A clerk, in what is left of his shirt and tie."""
    skin = mottled("93b878", "6f9a70")
    figure = Figure(Build(arm=0.66, head=1.35), skin, loses_limbs=True)
    shirt = spattered(stripes("ddd6b8", "9fb0b8", 0.035, (1, 0, 0)), BLOOD,
                      0.3)
    trousers = mottled("3f5586", "34405f")
    trunk(figure, (0.135, 0.1, 0.095), (0.105, 0.14, 0.08),
          (0.16, 0.16, 0.115), 0.045)
    hips, chest = figure.on("hips"), figure.on("chest")
    hips.coat(band(-0.2, 0.08), trousers)
    belt(hips, 0.07)
    rip = ball((0.1, -0.01, 0.1), (0.085, 0.12, 0.1)).rough(0.02, 40)
    chest.coat(torn(-0.17, 0.235, 0.03) - rip, shirt, 0.011)
    wound(chest, (0.095, 0, 0.105), (0.055, 0.08, 0.04))
    for y in (-0.04, 0, 0.04):
        chest.add(chain([(0.045, y + 0.01, 0.105), (0.1, y, 0.09),
                         (0.135, y + 0.005, 0.045)], 0.011), BONE, 0.003)
    chest.pair.add(box((0.052, 0.215, 0.07), (0.036, 0.024, 0.008), 0.006,
                       (-30, 25, 35)), "f0eedc", 0.005)
    chest.add(chain([(0, 0.19, 0.095), (-0.008, 0.1, 0.122),
                     (-0.022, -0.07, 0.105)], 0.015, 0.027),
              stripes("d2262c", "8f1420", 0.05, (0.7, 0.7, 0)), 0.003)
    arms(figure, (0.047, 0.036, 0.042, 0.027), shirt, 0.42)
    legs(figure, (0.068, 0.048, 0.052, 0.032), trousers, 0.78,
         ("5a3620", None), 1.2)
    wound(figure.on("forearm_r"), (0.04, -0.13, 0.01), (0.02, 0.05, 0.028))
    head = figure.head
    faces.skull(head, skin, jaw=0.92, drop=0.042)
    head.pair.carve(ball((0.104, 0.055, 0.085), 0.03), "5f8563", 0.02)
    faces.hair_cap(head, faces.hair("33291f", "54442e"), 0.3, 0.11, 0.008)
    faces.brain(head, (0.045, 0.255, 0.045))
    faces.dead_eyes(head, "ffd21e", skin, (1.18, 0.86))
    faces.nose_hole(head)
    faces.maw(head, 0.052, 0.038)
    faces.drool(head)
    faces.stitches(head, (-0.075, 0.215), (-0.02, 0.245), 3)
    return _finish(figure, 0.045)


def _cleaver(figure):
    pen = figure.carried("right_weapon", "hand_r", 110, 1.45)
    pen.add(limb((-0.025, -0.078, -0.06), (-0.025, -0.078, 0.1), 0.016),
            LEATHER)
    blade = (box((-0.025, -0.125, 0.21), (0.008, 0.068, 0.125))
             - limb((-0.1, -0.085, 0.3), (0.1, -0.085, 0.3), 0.013))
    edge = pattern(STEEL, "f2f6f8", lambda p: ramp(p[:, 1], -0.16, -0.168))
    pen.add(blade, spattered(edge, BLOOD, 0.36, 22), 0.004)


def fat_butcher():
    """A butcher in a bloody apron, with tusks and a cleaver."""
    skin = mottled("d3a094", "ab8492")
    build = Build(leg=0.66, hip=0.155, torso=0.74, shoulder=0.33, arm=0.68,
                  head=1.45, stoop=0.07, clearance=17)
    figure = Figure(build, skin, loses_limbs=True)
    shirt, trousers = stripes("b42f2c", "6e1c22", 0.09), "3a3440"
    trunk(figure, (0.29, 0.17, 0.23), (0.37, 0.3, 0.34), (0.31, 0.22, 0.24),
          0.095, paunch=0.07)
    hips, chest = figure.on("hips"), figure.on("chest")
    hips.coat(band(-0.3, 0.06), trousers)
    chest.coat(torn(-0.2, 0.42), shirt)
    apron = spattered(mottled("f0ead6", "d6cbb0"), mottled("a3141a", BLOOD),
                      0.36, 10)
    bib = patch(0, 0.42, 0.16, 0.2) | patch(0, 0.1, 0.27, 0.24)
    hips.coat(bib, apron, 0.012)
    hips.add(ball((0, 0.02, 0.2), (0.25, 0.27, 0.135))
             & torn(-0.19, 0.05, 0.02), apron, 0.03)
    hips.paint(band(0.3, 0.325), "7a6a50")
    hips.paint(patch(0, 0.17, 0.1, 0.065) - patch(0, 0.18, 0.092, 0.066),
               "7a6a50")
    for side in (1, -1):
        hips.pair.paint(stroke([(0.14, 0.6), (0.13, 0.78)], 0.02, side=side),
                        "d6cbb0")
    arms(figure, (0.1, 0.075, 0.088, 0.054), shirt, 0.3, size=1.75, fists="r")
    legs(figure, (0.125, 0.09, 0.09, 0.06), trousers, 0.8,
         ("2f5a48", "2f5a48"), 1.45, boot=0.2)
    _cleaver(figure)
    head = figure.head
    faces.skull(head, skin, jaw=1.35, jowls=0.062, chin=1.4, drop=0.02)
    head.moving_with("jaw").add(ball((0, -0.03, 0.04), (0.105, 0.05, 0.085)),
                                skin, 0.012)
    head.paint(spot(0, 0, 0.11, 0.07), "5a4a5c", 0.02, 0.45)
    faces.dead_eyes(head, "ff5a1e", "4a3036", (0.82, 0.82), scowl=0.034)
    faces.nose(head, "c97f7c", 1.4)
    faces.maw(head, 0.06, 0.024, 5, 0.012)
    head.moving_with("jaw").pair.add(
        limb((0.048, 0.01, 0.125), (0.06, 0.075, 0.148), 0.014, 0.005), BONE,
        0.003)
    head.add(ball((0.01, 0.265, 0.01), (0.088, 0.07, 0.135), (0, 0, -10))
             & band(0.24, 1), spattered("f0ead6", BLOOD, 0.15), 0.004)
    head.paint(band(0.25, 0.268), "b42f2c")
    faces.stitches(head, (0.06, 0.11), (0.115, 0.04))
    return _finish(figure, 0.095)


def _syringe(figure):
    pen = figure.carried("right_weapon", "hand_r", 110, 1.15)
    pen.add(limb((-0.028, -0.08, -0.12), (-0.028, -0.08, 0.4), 0.012, 0.005),
            STEEL)
    pen.add(limb((-0.028, -0.08, 0.08), (-0.028, -0.08, 0.2), 0.034),
            stripes("6dff5a", "35c43c", 0.03, (0, 0, 1)), 0.004, glow=0.8)
    for z in (-0.12, 0.055):
        pen.add(ball((-0.028, -0.08, z), (0.042, 0.042, 0.012)), STEEL, 0.004)


def _cross(pen, x, y, size):
    pen.paint(patch(x, y, size, size / 3) | patch(x, y, size / 3, size),
              "16a085")


def nurse():
    """A night nurse with a slit smile and a very large syringe."""
    skin = mottled("a9b9d6", "8f95c2")
    build = Build(leg=0.82, torso=0.5, shoulder=0.165, arm=0.6, head=1.28)
    figure = Figure(build, skin, loses_limbs=True)
    dress = spattered(mottled("eef4ee", "cfe2dc"), "a3141a", 0.3, 15)
    trunk(figure, (0.15, 0.11, 0.11), (0.092, 0.13, 0.075),
          (0.135, 0.145, 0.1), 0.038)
    hips, chest = figure.on("hips"), figure.on("chest")
    chest.pair.add(ball((0.056, 0.06, 0.07), 0.056), skin, 0.03)
    neckline = stroke([(0, 0.13), (0, 0.25)], 0.008, 0.06)
    chest.coat(band(-0.5, 0.22) - neckline, dress)
    chest.pair.paint(stroke([(0.006, 0.125), (0.07, 0.215)], 0.008, 0.02),
                     "16a085")
    arms(figure, (0.043, 0.031, 0.036, 0.023), dress, 0.25, size=1.15,
         fists="r")
    stockings = spattered("dfe3ea", "8f95c2", 0.28, 24)
    legs(figure, (0.076, 0.046, 0.052, 0.028), dress, 0, ("b4202c", "b4202c"),
         0.95)
    for side in "lr":
        figure.on(f"shin_{side}").paint(torn(-0.39, 0.1), stockings)
        figure.on(f"thigh_{side}").add(
            limb((-0.015, 0, 0), (-0.01, -0.25, 0), 0.095, 0.118)
            & torn(-0.23, 1, 0.02), dress, 0.03)
    hips.add(ball((0, -0.1, 0), (0.17, 0.2, 0.118)) & torn(-0.22, 1, 0.02),
             dress, 0.02)
    hips.coat(band(0.1, 0.15), "16a085", 0.005)
    for y in (-0.04, 0.04, 0.2, 0.27):
        hips.paint(spot(0, y, 0.009), "24484a")
    _cross(chest, 0.07, 0.075, 0.024)
    _syringe(figure)
    head = figure.head
    faces.skull(head, skin, jaw=0.85, chin=0.8, drop=0.022)
    locks = faces.hair("8e1f24", "c8452c")
    faces.hair_cap(head, locks, 0.215, 0.04, 0.016)
    head.pair.add(chain([(0.1, 0.2, 0.03), (0.122, 0.1, 0.02),
                         (0.13, 0.015, 0.035)], 0.042, 0.022), locks, 0.015)
    head.add(ball((0, 0.07, -0.07), (0.115, 0.09, 0.07)), locks, 0.02)
    faces.dead_eyes(head, "62f5ff", "4b3560", (1.0, 1.05), scowl=0.03)
    faces.nose(head, skin, 0.7)
    faces.maw(head, 0.042, 0.024, 6, 0.014, "b0122a")
    for x in (1, -1):
        faces.stitches(head, (0.045 * x, 0.04), (0.088 * x, 0.085), 3)
        head.paint(stroke([(0.055 * x, 0.115), (0.057 * x, 0.08)], 0.004,
                          0.002), faces.INK)
    head.add(box((0, 0.287, 0.05), (0.07, 0.042, 0.035), 0.02, (-12, 0, 0)),
             "f6faf6", 0.004)
    _cross(head, 0, 0.298, 0.023)
    return _finish(figure, 0.038)


def barrel_thrower():
    """A bearded docker in dungarees, strong enough to lift an oil drum."""
    skin = mottled("7fa8a0", "5f8590")
    build = Build(leg=0.74, hip=0.11, torso=0.62, shoulder=0.27, arm=0.76,
                  stoop=0.05, clearance=7)
    figure = Figure(build, skin, loses_limbs=True)
    jersey = stripes("e6e0cc", "263a66", 0.07)
    dungarees = spattered(mottled("ea7420", "c8561a"), "3a2a22", 0.16)
    trunk(figure, (0.18, 0.12, 0.14), (0.185, 0.18, 0.16), (0.25, 0.19, 0.17),
          0.07, paunch=0.02)
    hips = figure.on("hips")
    hips.coat(band(0.1, 0.61), jersey)
    overall = band(-0.3, 0.2) | patch(0, 0.3, 0.12, 0.15)
    for side in (1, -1):
        for x in (0.1, -0.1):
            overall |= stroke([(x, 0.2), (x * 1.3, 0.66)], 0.022, side=side)
    hips.coat(overall, dungarees, 0.01)
    hips.pair.paint(spot(0.105, 0.425, 0.017), "f2d060")
    hips.paint(patch(0, 0.33, 0.06, 0.045), "a8460f")
    arms(figure, (0.078, 0.056, 0.078, 0.042), jersey, 0.36, size=1.6)
    legs(figure, (0.095, 0.068, 0.07, 0.048), dungarees, 0.85,
         ("2a2a30", "2a2a30"), 1.35, boot=0.16)
    head = figure.head
    faces.skull(head, skin, jaw=1.15, chin=1.2)
    beard = faces.hair("b9b4a6", "77736e")
    head.moving_with("jaw").pair.add(
        chain([(0.1, 0.09, 0.03), (0.075, 0, 0.07), (0.015, -0.05, 0.11)],
              0.022, 0.045).rough(0.005, (70, 10, 70)), beard, 0.008)
    faces.dead_eyes(head, "ffb01e", beard, (0.8, 1.1))
    faces.nose(head, "8a8aa0", 1.25)
    faces.maw(head, 0.048, 0.028, 4)
    wool = stripes("b4262a", "8a1a22", 0.022, (1, 0, 0))
    head.add(ball((0, 0.22, 0), (0.12, 0.11, 0.132)) & band(0.22, 1), wool,
             0.004)
    head.add(ring((0, 0.228, 0.008), 0.112, 0.024, (-8, 0, 0)), wool, 0.004)
    figure.anchors["barrel_point"] = ("chest", (0, 1.25, 0.1))
    return _finish(figure, 0.07)
