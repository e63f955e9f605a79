"""Barrels, crates and what they hold.

What stands on the ground has its origin at its foot, a pick-up at its centre.
"""

from random import Random

from common.colour import mix, shade
from common.mesh import star_outline
from props.palette import (BLACK, BRASS, CREAM, DARK_WOOD, GOLD, IRON, PINK,
                           PURPLE, RED, TEAL, WOOD, YELLOW)

FORWARD = (0, 0, 1)
FLAME = ((0, -1), (0.55, -0.8), (0.75, -0.25), (0.5, 0.4), (0.35, 0.05),
         (0.05, 1), (-0.35, 0.3), (-0.5, 0.5), (-0.75, -0.25), (-0.55, -0.8))


def oil_barrel(mesh):
    """A red drum with a warning that glows, so that it is seen at night."""
    mesh.lathe([(0.37, y) for y in (0.02, 0.2, 0.55, 0.9, 1.08)],
               lambda p: mix("#701a18", "#ee4430", p.y * 1.3), sides=14)
    mesh.cylinder((0, 0.38, 0), (0, 0.72, 0), 0.376, YELLOW, sides=14)
    for y, colour in ((0, IRON), (0.32, RED), (0.72, RED), (1.06, IRON)):
        mesh.lathe([(0.35, y), (0.395, y), (0.395, y + 0.055),
                    (0.35, y + 0.055)], colour, sides=14, closed=True)
    mesh.cylinder((0.18, 1.07, 0.08), (0.18, 1.12, 0.08), 0.06, BRASS, sides=6)
    for _ in mesh.around(4):
        mesh.box((0, 0.55, 0.375), (0.24, 0.24, 0.03), BLACK, turn=(0, 0, 45))
        mesh.extrude([(x * 0.11, 0.555 + y * 0.11) for x, y in FLAME], 0.01,
                     lambda p: mix("#ff6a1c", "#ffe860", (0.68 - p.y) * 4),
                     axis=2, offset=0.394, glow=True)


def crate(mesh, emblem=None, plaque=CREAM):
    """A planked crate; `emblem` draws, on each side, what it holds."""
    chance, half = Random(5), 0.45
    mesh.box((0, half, 0), (0.8, 0.8, 0.8), shade(DARK_WOOD, 0.3))
    for index in range(4):
        mesh.box((index * 0.2 - 0.3, 0.86, 0), (0.185, 0.03, 0.8),
                 shade(WOOD, chance.uniform(0.75, 1.15)))
    for _ in mesh.around(4):
        for index in range(4):
            mesh.box((0, 0.17 + index * 0.187, 0.41), (0.8, 0.17, 0.03),
                     shade(WOOD, chance.uniform(0.75, 1.15)))
        mesh.box((0.4, half, 0.4), (0.11, 0.88, 0.11), DARK_WOOD)
        for y in (0.055, 0.845):
            mesh.box((0, y, 0.4), (0.8, 0.11, 0.11), shade(DARK_WOOD, 1.4))
            mesh.box((0.39, y, 0.39), (0.15, 0.125, 0.15), IRON)
        if not emblem:
            mesh.box((0, half, 0.43), (1, 0.12, 0.03), DARK_WOOD, (0, 0, 45))
            continue
        with mesh.placed(at=(0, half, 0.44)):
            mesh.cylinder((0, 0, -0.02), (0, 0, 0.01), 0.29, plaque)
            with mesh.placed(at=(0, 0, 0.02), scale=(0.22, 0.22, 0.02)):
                emblem(mesh)


def star_emblem(mesh):
    """Stands for gold."""
    mesh.extrude(star_outline(1.1), 1, GOLD, axis=2, glow=True)


def cross_emblem(mesh):
    """Stands for health."""
    for size in ((1.8, 0.62, 1), (0.62, 1.8, 1.1)):
        mesh.box((0, 0, 0), size, "#58f070", glow=True)


def pig_emblem(mesh):
    """Stands for the pig's head."""
    mesh.cylinder((0, -0.1, 0), (0, -0.1, 0.3), 0.85, PINK, sides=8, glow=True)
    mesh.box((0, -0.35, 0.3), (0.8, 0.5, 0.4), "#d9606f", glow=True)
    for _ in mesh.mirrored():
        mesh.extrude([(0.2, 0.6), (0.95, 0.95), (0.75, 0.1)], 0.4, PINK,
                     axis=2, glow=True)
        for x, y in ((0.36, 0.16), (0.17, -0.35)):
            mesh.box((x, y, 0.4), (0.16, 0.22, 0.4), BLACK)


def paw_emblem(mesh):
    """Stands for dogs."""
    pads = ((0, -0.4, 0.58), (-0.78, 0.2, 0.26), (-0.3, 0.62, 0.28),
            (0.3, 0.62, 0.28), (0.78, 0.2, 0.26))
    for x, y, radius in pads:
        mesh.cylinder((x, y, 0), (x, y, 0.4), radius, CREAM, sides=7,
                      glow=True)


def coin(mesh):
    """A fairground token, standing on its edge."""
    mesh.cylinder((0, 0, -0.016), (0, 0, 0.016), 0.12,
                  lambda p: mix("#e0960f", "#ffe866", 0.5 + p.y * 4.5),
                  glow=True)
    mesh.cylinder((0, 0, -0.018), (0, 0, 0.018), 0.092,
                  lambda p: mix("#f5b020", "#c87408", 0.5 + p.y * 5),
                  glow=True)
    mesh.extrude(star_outline(0.075), 0.042, "#fff5b8", axis=2, glow=True)


def pickup_gold(mesh):
    """A sack that spills coins."""
    mesh.lathe([(0.14, -0.28), (0.27, -0.2), (0.29, -0.04), (0.2, 0.11),
                (0.1, 0.18), (0.19, 0.29)], "#c9954e")
    mesh.cylinder((0, 0.15, 0), (0, 0.2, 0), 0.125, RED)
    for _ in mesh.around(3):
        with mesh.placed((0, 0.3, 0.08), (25, 0, 0), 0.75):
            coin(mesh)
        with mesh.placed((0, -0.08, 0.285), scale=1.1):
            coin(mesh)


def pickup_health(mesh):
    """A first-aid case."""
    mesh.box((0, 0, 0), (0.62, 0.46, 0.24), CREAM, bevel=0.05)
    mesh.box((0, 0, 0), (0.635, 0.475, 0.04), TEAL, bevel=0.012)
    mesh.tube([(-0.13, 0.22, 0), (-0.1, 0.32, 0), (0.1, 0.32, 0),
               (0.13, 0.22, 0)], 0.025, IRON)
    mesh.cylinder((0, 0, -0.126), (0, 0, 0.126), 0.19, "#17593a")
    with mesh.placed(scale=(0.15, 0.15, 0.26)):
        cross_emblem(mesh)


def pickup_pig_head(mesh):
    """A pig's head in a party hat."""
    mesh.sphere((0, 0, 0), (0.31, 0.27, 0.27), PINK, sides=12)
    mesh.lathe([(0.13, 0.18), (0.125, 0.32), (0.1, 0.345)], "#e8727f",
               (0, -0.05, 0), FORWARD)
    for _ in mesh.mirrored():
        mesh.sphere((0.045, -0.05, 0.34), (0.025, 0.04, 0.015), BLACK, 6)
        mesh.sphere((0.125, 0.09, 0.21), 0.06, "#ffffff", 8, glow=True)
        mesh.sphere((0.12, 0.09, 0.26), 0.028, BLACK, 6)
        mesh.tube([(0.18, 0.15, 0), (0.28, 0.27, 0.04), (0.36, 0.27, 0.15)],
                  (0.08, 0.09, 0.005), "#e8727f", sides=5)
    mesh.cylinder((0, 0.24, 0), (0.04, 0.5, 0), 0.11, TEAL, 0.01)
    mesh.sphere((0.04, 0.51, 0), 0.04, YELLOW, 6)


def pickup_dog(mesh):
    """A bone with a collar round it."""
    mesh.cylinder((-0.25, 0, 0), (0.25, 0, 0), 0.07, CREAM, sides=8)
    for _ in mesh.mirrored():
        for y in (-0.07, 0.07):
            mesh.sphere((0.28, y, 0), 0.1, CREAM, sides=8)
    mesh.cylinder((-0.05, 0, 0), (0.05, 0, 0), 0.095, RED)
    with mesh.placed((0, -0.14, 0), scale=0.55):
        coin(mesh)


def clown_box(mesh):
    """A jack-in-the-box with sword hilts sticking out of it."""
    mesh.box((0, 0.5, 0), (0.92, 0.92, 0.92), PURPLE)
    for index in mesh.around(4):
        mesh.box((0.45, 0.5, 0.45), (0.11, 1, 0.11), BRASS, bevel=0.02)
        for y in (0.05, 0.95):
            mesh.box((0, y, 0.45), (0.82, 0.1, 0.1), BRASS)
        with mesh.placed(at=(0, 0.5, 0.465)):
            mesh.box((0, 0, 0), (0.56, 0.56, 0.02), (RED, TEAL)[index % 2],
                     turn=(0, 0, 45))
            mesh.extrude(star_outline(0.25), 0.04, "#ffe36a", axis=2,
                         glow=True)
    mesh.tube([(0.46, 0.5, 0), (0.62, 0.5, 0), (0.63, 0.75, 0),
               (0.74, 0.76, 0)], 0.025, IRON)
    mesh.sphere((0.78, 0.76, 0), 0.07, RED, sides=8)
    for x, roll in ((-0.24, 22), (0, 0), (0.24, -22)):
        with mesh.placed((x, 0.92, 0), (0, 0, roll)):
            mesh.box((0, 0.1, 0), (0.1, 0.24, 0.02), "#dfe8f5")
            mesh.box((0, 0.23, 0), (0.24, 0.04, 0.05), BRASS)
            mesh.cylinder((0, 0.24, 0), (0, 0.4, 0), 0.025, RED, sides=6)
            mesh.sphere((0, 0.42, 0), 0.04, BRASS, sides=6)
