"""The dead who have changed further: spitter, crawler and pop-up zombie."""

from figures import faces
from figures.anatomy import (BLOOD, BONE, Figure, arms, legs, neck_stump, torn,
                             trunk, wound)
from figures.shapes import (ball, band, box, chain, limb, mottled, noise,
                            pattern, ramp, spattered, spot, stripes, stroke)
from figures.skeleton import Build
from figures.walkers import belt

BILE = pattern("b8ff2e", "2f7a1c",
               lambda p: ramp(abs(noise(p, 24)), 0.12, 0.02))


def _boil(pen, centre, radius):
    pen.paint(ball(centre, radius * 1.3), "4a2454", 0.008)
    pen.add(ball(centre, radius), BILE, 0.008, glow=0.85)


def spitter():
    """A hunchback swollen with glowing bile."""
    skin = mottled("9a72b4", "6f5596")
    build = Build(leg=0.72, hip=0.1, shoulder=0.21, arm=0.7, head=1.4,
                  stoop=0.08, clearance=6)
    figure = Figure(build, skin)
    rags = spattered(mottled("7a6a44", "55482f"), "7fae24", 0.2)
    trunk(figure, (0.15, 0.1, 0.12), (0.19, 0.17, 0.18), (0.17, 0.15, 0.13),
          0.055, paunch=0.05)
    hips, spine, chest = (figure.on(b) for b in ("hips", "spine", "chest"))
    chest.add(ball((0, 0.17, -0.1), (0.18, 0.17, 0.15)), skin, 0.05)
    hips.coat(band(-0.2, 0.04), rags)
    belt(hips, 0.03, "b09a62", 0.012)
    _boil(spine, (0, 0.04, 0.125), 0.135)
    for centre, radius in (((0.15, 0.3, -0.09), 0.085),
                           ((-0.14, 0.29, -0.11), 0.07),
                           ((0, 0.2, -0.23), 0.075),
                           ((-0.21, 0.23, 0), 0.045),
                           ((0.1, 0.08, 0.11), 0.03)):
        _boil(chest, centre, radius)
    arms(figure, (0.048, 0.034, 0.046, 0.028), rags, 0, size=1.45,
         nails="9be02a")
    legs(figure, (0.07, 0.046, 0.052, 0.032), rags, 0.45, size=1.3)
    _boil(figure.on("forearm_l"), (0.035, -0.1, 0), 0.035)
    neck_stump(figure, 0.055)
    head = figure.head
    faces.skull(head, skin, jaw=1.2, jowls=0.045, drop=0.055)
    head.moving_with("jaw").add(ball((0, -0.065, 0.05), (0.08, 0.055, 0.07)),
                                BILE, 0.01, glow=0.7)
    faces.dead_eyes(head, "d8ff3a", skin, (0.85, 1.2), scowl=0.015)
    faces.nose_hole(head)
    faces.maw(head, 0.062, 0.046, 7, 0.02, "43204e", throat="5fc41c", glow=0.6)
    faces.drool(head, "b8ff2e", 0.8)
    _boil(head, (0.06, 0.26, 0.04), 0.04)
    _boil(head, (-0.03, 0.265, 0.08), 0.022)
    faces.pig_head(figure)
    return figure


def crawler():
    """A patient out of her straitjacket, all spine and claws."""
    skin = mottled("dcd2c4", "b3a4ae")
    build = Build(leg=0.76, torso=0.56, shoulder=0.18, arm=0.8, head=1.3)
    figure = Figure(build, skin)
    canvas = spattered(mottled("8fb5a8", "6a8f8a"), BLOOD, 0.25)
    trunk(figure, (0.125, 0.1, 0.09), (0.085, 0.14, 0.07), (0.155, 0.16, 0.11),
          0.042)
    hips = figure.on("hips")
    bare_back = spot(0, 0.36, 0.08, 0.24, side=-1).rough(0.015, 40)
    hips.coat(torn(-0.2, 0.52) - bare_back, canvas)
    hips.paint(stroke([(0, 0.1), (0, 0.55)], 0.03, side=-1), BLOOD, 0.012)
    for y in (0.08, 0.28, 0.4):
        hips.coat(band(y - 0.014, y + 0.014), "4a2c1c", 0.005)
    for bone, y, z in (("spine", 0, -0.06), ("spine", 0.09, -0.065),
                       ("chest", 0, -0.09), ("chest", 0.085, -0.1),
                       ("chest", 0.17, -0.08)):
        figure.on(bone).add(limb((0, y, z), (0, y - 0.03, z - 0.11), 0.028,
                                 0.008), BONE, 0.008)
    arms(figure, (0.046, 0.033, 0.04, 0.025), canvas, 0.35, size=1.65)
    legs(figure, (0.062, 0.04, 0.046, 0.028), canvas, 0.25, size=1.25)
    wound(figure.on("thigh_l"), (0.045, -0.27, 0.01), (0.02, 0.05, 0.03))
    neck_stump(figure, 0.042)
    head = figure.head
    faces.skull(head, skin, jaw=0.9, chin=0.8, drop=0.06)
    locks = faces.hair("17141f", "38334c")
    faces.hair_cap(head, locks, 0.235, 0.05)
    for z, end in ((0.06, -0.1), (-0.01, -0.06), (-0.07, -0.02)):
        head.pair.add(chain([(0.085, 0.23, z), (0.128, 0.12, z),
                             (0.125, end, z + 0.01)], 0.036, 0.01), locks,
                      0.01)
    faces.dead_eyes(head, "ff2a2a", skin, (1.1, 1.1), "1a0c14", 0.036)
    faces.nose_hole(head)
    faces.maw(head, 0.05, 0.048, 6, 0.028)
    faces.drool(head)
    faces.pig_head(figure)
    return figure


def popup_zombie():
    """A miser in a gold waistcoat, who was buried with his takings."""
    skin = mottled("b4c46a", "8aa25a")
    build = Build(leg=0.52, hip=0.085, torso=0.46, shoulder=0.18, arm=0.52,
                  head=1.6, clearance=6)
    figure = Figure(build, skin, triangles=1500)
    coat = spattered(mottled("5a2f78", "42245c"), "4a3620", 0.22)
    trunk(figure, (0.14, 0.09, 0.11), (0.165, 0.14, 0.15), (0.15, 0.13, 0.11),
          paunch=0.02)
    hips, chest = figure.on("hips"), figure.on("chest")
    hips.coat(band(-0.2, 0.46), coat, 0.01)
    hips.paint(stroke([(0, 0.12), (0, 0.38)], 0.085, 0.06),
               stripes("ffc82a", "d9941a", 0.03, (1, 0, 0)), glow=0.25)
    for y in (0.1, 0.17, 0.24, 0.31):
        hips.paint(spot(0, y, 0.011), "4a2a10")
    chest.pair.add(limb((0, 0.15, 0.11), (0.055, 0.15, 0.105), 0.012, 0.028),
                   "d2262c", 0.003)
    arms(figure, (0.045, 0.035, 0.04, 0.028), coat, 0.8)
    legs(figure, (0.06, 0.045, 0.048, 0.032), stripes("3a3440", "6a6470", 0.03,
         (1, 0, 0)), 0.8, ("221c22", "221c22"), 1.15)
    neck_stump(figure)
    head = figure.head
    faces.skull(head, skin, chin=1.1)
    faces.dead_eyes(head, "ffd21e", "e4e0d0", (1.2, 1.0), scowl=0.008)
    faces.nose(head, skin, 1.3)
    faces.maw(head, 0.058, 0.028, 6, 0.016, "4a5a30", grin=0.022)
    head.paint(box((0.01, 0.05, 0.13), (0.009, 0.013, 0.012)), "ffc82a",
               glow=0.6)
    felt = mottled("2c2434", "40344a")
    hat = (limb((0, 0, 0), (0, 0.17, 0), 0.088, 0.105) & band(0, 0.16)
           | ball((0, 0, 0), (0.16, 0.012, 0.17)))
    head.add(hat.placed((0.015, 0.25, 0.005), (-6, 0, -10)), felt, 0.006)
    head.paint(band(0.018, 0.05).placed((0.015, 0.25, 0.005), (-6, 0, -10)),
               "ffc82a", glow=0.3)
    faces.pig_head(figure)
    return figure
