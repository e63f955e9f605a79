"""Things that fly. Each is centred on its origin and points along +z."""

from math import cos, radians, sin
from random import Random

from common.colour import mix
from common.mesh import star_outline
from props.palette import (BLACK, BRASS, CREAM, IRON, PURPLE, RED, SILVER,
                           TEAL, YELLOW)

FORWARD = (0, 0, 1)


def alarm_bomb(mesh):
    """A twin-bell alarm clock strapped to dynamite."""
    mesh.lathe([(0.16, -0.08), (0.2, -0.05), (0.2, 0.07)], RED, axis=FORWARD,
               sides=16)
    mesh.lathe([(0.17, 0.07), (0.21, 0.06), (0.2, 0.1), (0.17, 0.1)], BRASS,
               axis=FORWARD, sides=16, closed=True)
    mesh.cylinder((0, 0, 0.07), (0, 0, 0.08), 0.175, "#fff2cc", sides=16,
                  glow=True)
    for hour in mesh.around(12, axis=2):
        mesh.box((0, 0.14, 0.082), (0.012, 0.02 if hour % 3 else 0.04, 0.004),
                 BLACK)
    for roll, length, colour in ((-28, 0.13, RED), (55, 0.09, BLACK)):
        with mesh.placed(turn=(0, 0, roll)):
            mesh.box((0, length / 2 - 0.01, 0.088), (0.022, length, 0.006),
                     colour, taper=0.3)
    for _ in mesh.mirrored():
        with mesh.placed(turn=(0, 0, 33)):
            mesh.lathe([(0.09, 0.21), (0.085, 0.25), (0.05, 0.29),
                        (0.012, 0.3), (0.012, 0.33)], BRASS)
            mesh.cylinder((0, -0.18, 0), (0, -0.26, 0), 0.025, BRASS, 0.015,
                          sides=6)
    mesh.box((0, 0.24, 0), (0.025, 0.1, 0.025), SILVER)
    for y in (-0.09, 0, 0.09):
        mesh.cylinder((-0.24, y, -0.12), (0.24, y, -0.12), 0.048, "#e2542f",
                      sides=8)
    mesh.box((0, 0, -0.12), (0.1, 0.29, 0.11), BLACK, bevel=0.02)


def _frost(point):
    return mix("#3f9be0", "#e4fbff", point.y * 2.2 + 0.3)


def ice_crystal(mesh):
    """A cluster of ice spikes."""
    chance = Random(3)
    mesh.lathe([(0, -0.2), (0.1, -0.08), (0.11, 0.2), (0, 0.38)], _frost,
               sides=6, smooth=False, bevel=0.006)
    for _ in mesh.around(6):
        with mesh.placed((0, -0.08, 0), (chance.uniform(32, 62), 0, 0),
                         chance.uniform(0.8, 1.15)):
            mesh.lathe([(0.03, 0), (0.06, 0.2), (0, 0.32)], _frost, sides=5,
                       smooth=False, glow=True)


def grenade(mesh):
    """The launcher's round."""
    mesh.lathe([(0.05, -0.1), (0.055, -0.09), (0.055, -0.01)], BRASS,
               axis=FORWARD)
    mesh.lathe([(0.058, -0.01), (0.058, 0.04), (0.04, 0.09), (0, 0.11)],
               "#ee8324", axis=FORWARD)
    mesh.cylinder((0, 0, -0.11), (0, 0, -0.1), 0.04, "#ffe9a0", glow=True)


def spit(mesh):
    """A luminous gob of venom that trails drops."""
    def venom(point):
        return mix("#2f9a1c", "#e2ff5a", 0.45 + point.y * 2.5 + point.z)

    mesh.lathe([(0, 0.2), (0.11, 0.16), (0.18, 0.05), (0.16, -0.08),
                (0.07, -0.24), (0, -0.46)], venom, axis=FORWARD, glow=True)
    for index in mesh.around(5, axis=2):
        mesh.sphere((0, 0.17, 0.02 - index * 0.1), 0.075 - index * 0.01, venom,
                    sides=6, glow=True)


def sword(mesh):
    """A sword swallower's blade."""
    mesh.loft([[(-w, 0, z), (0, w / 4, z), (w, 0, z), (0, -w / 4, z)]
               for w, z in ((0.06, -0.22), (0.085, 0.36), (0, 0.6))],
              lambda p: mix("#8fa3c0", "#ffffff", abs(p.x) * 14))
    mesh.tube([(-0.2, 0, -0.16), (-0.12, 0, -0.24), (0.12, 0, -0.24),
               (0.2, 0, -0.16)], (0.02, 0.04, 0.04, 0.02), BRASS)
    mesh.cylinder((0, 0, -0.5), (0, 0, -0.24), 0.032, PURPLE, sides=8)
    mesh.sphere((0, 0, -0.52), 0.055, BRASS, sides=8)
    mesh.sphere((0, 0, -0.23), (0.045, 0.065, 0.045), "#ff4a5a", 6, glow=True)


def clown_ball(mesh):
    """A striped circus ball with a star at each pole."""
    radius, stripes = 0.45, (RED, CREAM, TEAL, YELLOW) * 2
    latitudes = [radians(angle) for angle in range(20, 161, 20)]
    for index in mesh.around(len(stripes), axis=2):
        mesh.loft([[(0, 0, radius * cos(a))] + [
            (radius * sin(a) * cos(b), radius * sin(a) * sin(b),
             radius * cos(a)) for b in map(radians, (0, 22.5, 45))]
            for a in latitudes], stripes[index], smooth=True)
    mesh.cylinder((0, 0, -0.435), (0, 0, 0.435), 0.165, PURPLE, sides=16)
    mesh.extrude(star_outline(0.15), 0.89, "#ffe36a", axis=2, glow=True)


def shell(mesh):
    """A spent cartridge case."""
    mesh.lathe([(0.0075, -0.017), (0.007, 0.008), (0.005, 0.012),
                (0.005, 0.018)], "#ffc850", axis=FORWARD, sides=6)


def shotgun_shell(mesh):
    """A spent shotgun cartridge."""
    mesh.cylinder((0, 0, -0.025), (0, 0, -0.011), 0.011, BRASS, sides=8)
    mesh.cylinder((0, 0, -0.011), (0, 0, 0.025), 0.01, RED, sides=8)


def helmet(mesh):
    """A steel helmet; its origin is the middle of the brim."""
    mesh.lathe([(0.23, -0.01), (0.23, 0.01), (0.18, 0.04), (0.17, 0.11),
                (0.11, 0.18), (0, 0.2)], SILVER)
    mesh.cylinder((0, 0.04, 0), (0, 0.075, 0), 0.185, IRON)
