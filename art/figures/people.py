"""The living: the hero and the girl from the ticket booth."""

from figures import faces
from figures.anatomy import Figure, arms, legs, trunk
from figures.shapes import (ball, band, box, chain, gores, limb, mottled,
                            patch, ring, spot, stripes, stroke)
from figures.skeleton import Build
from figures.walkers import LEATHER, belt

GUN_METAL = mottled("4a525e", "363c48", 30)


def _shotgun(figure):
    """A pistol-grip pump gun that points along the fingers."""
    pen = figure.carried("right_weapon", "hand_r", 520, 1.25, 1.2)
    x, wood = -0.027, mottled("a8622a", "7a421c", (60, 8, 60))
    pen.add(limb((x, -0.062, -0.055), (x, -0.088, 0.05), 0.019), wood)
    pen.add(box((x, -0.15, 0.072), (0.019, 0.1, 0.033), 0.008), GUN_METAL,
            0.01)
    for z, end in ((0.088, -0.62), (0.054, -0.56)):
        pen.add(limb((x, -0.2, z), (x, -0.7, z), 0.016) & band(end, 0),
                "77828f", 0.002)
    pen.add(box((x, -0.39, 0.05), (0.026, 0.08, 0.025), 0.016),
            stripes(wood, "5a3014", 0.022), 0.002)
    pen.add(ring((x, -0.13, 0.028), 0.024, 0.006, (0, 0, 90)), GUN_METAL,
            0.002)
    pen.paint(box((x, -0.17, 0.082), (0.03, 0.035, 0.009)), "e2b040")


def hero():
    """A flyer in a sheepskin jacket and a red scarf, goggles pushed up."""
    skin = mottled("e6a87e", "dc9a74")
    build = Build(leg=0.84, hip=0.1, torso=0.58, shoulder=0.235, arm=0.62,
                  head=1.22, stoop=0, clearance=4)
    figure = Figure(build, skin, triangles=3600)
    figure.head.part.triangles = 1700
    jacket, trousers = mottled("8a5028", "6a3a1e"), mottled("56643e", "434f34")
    fleece = mottled("f0e2c0", "cdb890", 70)
    trunk(figure, (0.16, 0.11, 0.115), (0.145, 0.16, 0.11),
          (0.205, 0.175, 0.135), 0.055)
    hips, chest, neck = (figure.on(b) for b in ("hips", "chest", "neck"))
    hips.coat(band(-0.2, 0.08), trousers)
    hips.coat(band(0.08, 0.58), "2c3644", 0.003)
    belt(hips, 0.07, "2a2020", 0.024)
    opening = patch(0, 0.35, 0.05, 0.3)
    hips.coat(band(0.11, 0.6) - opening, jacket, 0.018)
    hips.pair.paint(patch(0.054, 0.32, 0.005, 0.21), "e2b040")
    hips.paint(band(0.105, 0.145) - opening, "42281a")
    chest.pair.paint(patch(0.125, 0.06, 0.04, 0.007), "42281a")
    chest.paint(spot(0.125, 0.11, 0.035, 0.009) | spot(0.125, 0.11, 0.014),
                "f2c03a")
    chest.pair.add(chain([(0.02, 0.27, -0.08), (0.105, 0.255, -0.01),
                          (0.095, 0.2, 0.09), (0.065, 0.13, 0.135)], 0.04,
                         0.022).rough(0.003, 70), fleece, 0.004)
    neck.add(ring((0, 0.025, 0.015), 0.055, 0.027, (14, 0, 0)), "d2262c",
             0.004)
    chest.add(limb((0, 0.22, 0.1), (0.008, 0.11, 0.14), 0.036, 0.012),
              "c01f28", 0.004)
    arms(figure, (0.068, 0.05, 0.054, 0.036), jacket, 0.9, colour="33292a",
         size=1.25, fists="lr")
    legs(figure, (0.09, 0.06, 0.064, 0.042), trousers, 0.85,
         ("3e2a1e", "3e2a1e"), 1.2, boot=0.2)
    for side in "lr":
        figure.on(f"forearm_{side}").add(ring((0, -0.26, 0), 0.042, 0.018),
                                         fleece, 0.003)
        figure.on(f"thigh_{side}").add(
            box((0.08, -0.2, 0.005), (0.022, 0.07, 0.048), 0.012), LEATHER,
            0.003)
    _shotgun(figure)
    figure.anchors["muzzle"] = ("hand_r", (0.034, -0.78, 0.11))
    _hero_head(figure.head, skin)
    return figure


def _hero_head(head, skin):
    faces.skull(head, skin, jaw=1.12, chin=1.15, drop=0.004, gaunt=False)
    head.paint(spot(0, 0.005, 0.12, 0.075), "6a5048", 0.012, 0.42)
    head.pair.add(limb((0.02, 0.176, 0.126), (0.075, 0.185, 0.103), 0.013),
                  skin, 0.015)
    faces.nose(head, skin)
    faces.living_eyes(head, "3a86b4", "33200f", 0.014, 0.0125)
    head.paint(stroke([(-0.03, 0.052), (0.005, 0.05), (0.038, 0.06)], 0.003),
               "5a2420")
    head.paint(stroke([(-0.015, 0.039), (0.016, 0.039)], 0.004), "c4786a",
               0.003)
    head.paint(stroke([(-0.076, 0.125), (-0.06, 0.085)], 0.003), "b4645a")
    locks = faces.hair("3e2614", "6a4420")
    faces.hair_cap(head, locks, 0.235, 0.085, 0.01)
    for x, top in ((-0.06, 0.315), (-0.015, 0.34), (0.04, 0.33)):
        head.add(chain([(x, 0.26, -0.04), (x, 0.295, 0.04),
                        (x + 0.03, top, 0.105)], 0.045, 0.01), locks, 0.01)
    head.coat(band(-0.012, 0.012).placed((0, 0.208, 0), (-14, 0, 0)), "2a2020",
              0.004)
    head.pair.add(ring((0.042, 0.243, 0.118), 0.028, 0.009, (62, 16, 0)),
                  "d9a63a", 0.002)
    head.pair.add(ball((0.042, 0.243, 0.116), (0.027, 0.012, 0.027),
                       (62, 16, 0)), "5fd0e0", 0.002, glow=0.25)


def hostage():
    """The ticket seller, in a yellow jacket and a big-top skirt."""
    skin = mottled("f0b890", "eaac88")
    build = Build(leg=0.74, hip=0.08, torso=0.46, shoulder=0.15, arm=0.52,
                  head=1.2, stoop=0)
    figure = Figure(build, skin)
    figure.head.part.triangles = 1100
    jacket = mottled("ffcf2a", "f0b01e")
    trunk(figure, (0.13, 0.1, 0.1), (0.09, 0.12, 0.072), (0.125, 0.135, 0.098),
          0.035)
    hips, chest = figure.on("hips"), figure.on("chest")
    chest.add(ball((0, 0.055, 0.05), (0.1, 0.06, 0.065)), skin, 0.03)
    hips.coat(band(0, 0.44), "f6f2e6", 0.003)
    hips.coat(band(0.15, 0.47) - patch(0, 0.3, 0.035, 0.2), jacket, 0.012)
    chest.pair.add(limb((0, 0.155, 0.075), (0.04, 0.15, 0.08), 0.01, 0.02),
                   "d2262c", 0.003)
    legs(figure, (0.064, 0.038, 0.042, 0.024), "2c3a5c", 1,
         ("d2262c", "d2262c"), 0.95, boot=0.12)
    hips.add(limb((0, 0.08, 0), (0, -0.2, 0), 0.135, 0.235)
             & band(-0.17, 0.12), gores("d2262c", "f6f2e6", 8), 0.004)
    belt(hips, 0.115)
    arms(figure, (0.04, 0.031, 0.034, 0.023), jacket, 0.8, size=0.95, nails="")
    head = figure.head
    faces.skull(head, skin, jaw=0.88, chin=0.75, drop=-0.012, gaunt=False)
    faces.nose(head, skin, 0.6)
    head.pair.paint(spot(0.068, 0.095, 0.022), "ee7a70", 0.016, 0.55)
    faces.living_eyes(head, "3a9a5a", "7a3414", -0.014, 0.022)
    head.paint(spot(0, 0.05, 0.023, 0.016), "c8404a")
    head.paint(spot(0, 0.05, 0.017, 0.01), faces.THROAT)
    head.paint(spot(0, 0.057, 0.012, 0.0035), "ffffff")
    locks = faces.hair("b4501c", "e07c2c")
    faces.hair_cap(head, locks, 0.235, 0.07, 0.016)
    head.add(chain([(-0.03, 0.275, 0.095), (0.05, 0.24, 0.115),
                    (0.112, 0.16, 0.07)], 0.036, 0.016), locks, 0.008)
    head.pair.add(chain([(0.115, 0.24, -0.06), (0.185, 0.2, -0.07),
                         (0.195, 0.1, -0.06), (0.17, 0.02, -0.04)], 0.052,
                        0.012), locks, 0.008)
    head.pair.add(ring((0.13, 0.235, -0.06), 0.045, 0.013, (0, 0, 70)),
                  "1f8fb4", 0.002)
    return figure
