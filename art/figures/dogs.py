"""The two dogs. Their front legs are the shared skeleton's arms."""

from figures import faces
from figures.anatomy import BLOOD, BONE, MEAT, Figure, wound
from figures.shapes import (ball, box, chain, limb, mottled, pattern, ramp,
                            ring, spattered, spot)
from figures.skeleton import Build


def _dog(coat, paws, waist):
    build = Build(leg=0.5, arm=0.5, hip=0.09, shoulder=0.115, torso=0.56,
                  head=1.35, ankle=0.045, four_legged=True)
    figure = Figure(build, coat, triangles=1500)
    figure.anchors = {"head_point": ("skull", (0, 0.3, 0.05)),
                      "mouth": ("skull", (0, 0, 0.32))}
    figure.on("hips").add(ball((0, 0.02, 0), (0.11, 0.115, 0.14)), coat)
    figure.on("spine").add(ball((0, 0.025, -0.02), (waist, waist, 0.22)), coat,
                           0.05)
    figure.on("chest").add(ball((0, 0, -0.03), (0.145, 0.18, 0.2)), coat, 0.05)
    figure.on("neck").add(limb((0, -0.02, -0.03), (0, 0.05, 0.1), 0.11, 0.078),
                          coat, 0.04)
    figure.on("tail").add(chain([(0, 0, 0), (0, 0.06, -0.12),
                                 (0, 0.19, -0.19)],
                                0.036, 0.014), coat)
    for side in "lr":
        for bones, girth in ((("upper_arm", "forearm", "hand"), 0.068),
                             (("thigh", "shin", "foot"), 0.085)):
            upper, lower, paw = (figure.body.on(f"{b}_{side}") for b in bones)
            upper.add(limb((0, 0, 0), (0, -0.25, 0), girth, 0.038), coat, 0.03)
            lower.add(limb((0, 0, 0), (0, -0.25, 0), 0.038, 0.028), paws, 0.01)
            for x in (-0.026, 0, 0.026):
                paw.add(limb((x / 2, -0.012, 0), (x, -0.022, 0.055), 0.03,
                             0.021), paws, 0.006)
    return figure


def _head(pen, coat, muzzle, fang):
    pen.add(ball((0, 0.06, 0.04), (0.095, 0.088, 0.1)), coat)
    pen.pair.add(ball((0.05, 0.015, 0.05), 0.052), muzzle, 0.02)
    pen.add(box((0, 0.035, 0.155), (0.047, 0.032, 0.08), 0.028), muzzle, 0.03)
    pen.add(ball((0, 0.058, 0.232), (0.028, 0.02, 0.02)), "17121a", 0.004)
    jaw = pen.moving_with("jaw")
    jaw.add(limb((0, -0.02, 0.05), (0, -0.058, 0.19), 0.042, 0.026), muzzle,
            0.008)
    jaw.add(ball((0, -0.026, 0.15), (0.024, 0.011, 0.065), (14, 0, 0)),
            "d8485e", 0.003)
    for z, size in ((0.21, 1), (0.175, 0.55), (0.14, 0.7)):
        pen.pair.add(limb((0.032, 0.012, z), (0.033, 0.008 - fang * size, z),
                          0.009, 0.004), BONE, 0.002)
    jaw.pair.add(limb((0.018, -0.045, 0.2), (0.02, fang - 0.045, 0.208), 0.008,
                      0.004), BONE, 0.002)


def bad_dog():
    """A flayed guard dog in a spiked collar."""
    coat = spattered(mottled("8a7f86", "5c5468"), MEAT, 0.2, 10)
    figure = _dog(coat, mottled("a08468", "6f5a50"), 0.075)
    chest, neck = figure.on("chest").pair, figure.on("neck")
    wound(chest, (0.15, 0, -0.1), (0.035, 0.09, 0.09))
    for z in (-0.15, -0.1, -0.05):
        chest.add(chain([(0.085, 0.09, z), (0.128, 0.01, z), (0.1, -0.08, z)],
                        0.012), BONE, 0.003)
    for bone, y, z in (("chest", 0.16, -0.03), ("chest", 0.14, -0.14),
                       ("spine", 0.09, 0.02), ("spine", 0.09, -0.1)):
        figure.on(bone).add(limb((0, y, z), (0, y + 0.09, z - 0.04), 0.026,
                                 0.006), BONE, 0.006)
    neck.add(ring((0, 0.01, 0.03), 0.105, 0.024, (62, 0, 0)), "a8141e", 0.003)
    for x, y, z in ((0.11, 0.01, 0.03), (0.075, 0.08, -0.005),
                    (0.07, -0.06, 0.07)):
        neck.pair.add(limb((x, y, z), (x * 1.7, y * 1.7, z), 0.018, 0.005),
                      "d8dce0", 0.002)
    neck.paint(ball((0, 0.07, 0.17), 0.075), MEAT)
    head = figure.head
    _head(head, coat, spattered("a08468", BLOOD, 0.4, 30), 0.036)
    both = head.pair
    both.add(limb((0.062, 0.12, 0), (0.095, 0.235, -0.025), 0.034, 0.006),
             "4a4256", 0.012)
    both.carve(ball((0.052, 0.092, 0.122), 0.028), faces.INK)
    both.add(ball((0.048, 0.09, 0.102), 0.024), "ff3a1a", 0.002, glow=1)
    both.paint(spot(0.048, 0.088, 0.008), "ffe8a0", 0.004, glow=1)
    both.add(limb((0.018, 0.103, 0.128), (0.078, 0.13, 0.085), 0.013),
             "4a4256", 0.008)
    faces.pig_head(figure, (0, -0.1, 0.09))
    return figure


def good_dog():
    """A cheerful terrier with a pack of fireworks on his back."""
    cream = mottled("f8eed8", "e6d4b4", 30)
    coat = pattern(mottled("e0953a", "c4742a"), cream,
                   lambda p: ramp(p[:, 1] - 0.3 * p[:, 2], -0.09, -0.14))
    figure = _dog(coat, cream, 0.11)
    chest, neck = figure.on("chest"), figure.on("neck")
    chest.coat(box((0, 0.03, -0.17), (0.3, 0.2, 0.09)), "3f6a3a", 0.01)
    for x, y in ((0, 0.2), (0.075, 0.175), (-0.075, 0.175)):
        chest.add(limb((x, y, -0.29), (x, y + 0.015, -0.07), 0.038), "e0262a",
                  0.003)
    chest.paint(box((0, 0.22, -0.18), (0.14, 0.08, 0.018)), "f7d21e")
    chest.add(ball((0, 0.26, -0.18), 0.024), "5aff6a", 0.003, glow=1)
    neck.add(ring((0, 0.01, 0.03), 0.1, 0.024, (62, 0, 0)), "1f8fe0", 0.003)
    neck.add(limb((0, -0.08, 0.09), (0, -0.18, 0.11), 0.045, 0.012), "1f8fe0",
             0.004)
    head = figure.head
    _head(head, coat, cream, 0.012)
    head.paint(spot(0, 0.11, 0.014, 0.05), cream, 0.004)
    both = head.pair
    both.add(ball((0.11, 0.085, 0.015), (0.02, 0.075, 0.045), (0, 0, 24)),
             "7a421c", 0.01)
    both.add(ball((0.045, 0.095, 0.105), 0.025), "ffffff", 0.002)
    both.paint(spot(0.043, 0.095, 0.015), "2a160c")
    both.paint(spot(0.048, 0.101, 0.004), "ffffff", glow=1)
    return figure
