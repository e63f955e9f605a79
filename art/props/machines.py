"""Props of several nodes: the traps, the plane and the block of ice."""

from random import Random

from common import clips, scene
from common.clips import Key
from common.colour import mix, shade
from common.mesh import Mesh, star_outline
from props.palette import (BLACK, BLOOD, BRASS, CREAM, DARK_WOOD, IRON, RED,
                           SILVER, TEAL, WOOD, YELLOW)

FORWARD = (0, 0, 1)
READY, LIVE, SPARK = "#62ff6e", "#ff4632", "#a8f0ff"
TOWER_X = 3  # metres from the middle of the barrier to each tower
RING_HEIGHTS = (1.05, 1.55, 2.05, 2.55)
BOLT = ((0.25, 1), (-0.5, -0.12), (-0.05, -0.12), (-0.25, -1), (0.5, 0.2),
        (0.05, 0.2))


def _plinth(mesh, radius, height):
    """Add an eight-sided foot with hazard stripes."""
    mesh.lathe([(radius, 0), (radius, height * 0.7), (radius * 0.6, height)],
               IRON, sides=8, smooth=False, bevel=0.02)
    for _ in mesh.around(8):
        for x in (-0.18, 0.18):
            mesh.box((x * radius, height * 0.35, radius * 0.925),
                     (radius * 0.16, height * 0.5, 0.02), YELLOW, (0, 0, -20))


def _coil_ring(mesh, index, colour, grow=0, **options):
    y, radius = RING_HEIGHTS[index], 0.52 - index * 0.05 + grow
    mesh.lathe([(0.15, y - 0.05 - grow), (radius - 0.06, y - 0.08 - grow),
                (radius, y), (radius - 0.06, y + 0.08 + grow),
                (0.15, y + 0.05 + grow)], colour, sides=10, **options)


def _tower(side, x):
    tower = scene.node(f"{side}Tower", at=(x, 0, 0))
    body, live, lamp = Mesh(), Mesh(), Mesh()
    _plinth(body, 0.7, 0.6)
    body.cylinder((0, 0.5, 0), (0, 3, 0), 0.2, "#b8652f", 0.14)
    body.sphere((0, 3.2, 0), 0.38, SILVER, sides=12)
    for index in range(len(RING_HEIGHTS)):
        _coil_ring(body, index, "#8793a6")
    body.build(f"{side}Body", tower)
    for index in range(len(RING_HEIGHTS)):
        ring = Mesh()
        _coil_ring(ring, index, "#ff8a4a", grow=0.015, glow=True)
        ring.build(f"{side}Ring{index}", tower)
    live.cylinder((0, 0.6, 0), (0, 2.9, 0), 0.215, LIVE, 0.16, glow=True)
    live.sphere((0, 3.2, 0), 0.395, SPARK, sides=12, glow=True)
    live.build(f"{side}Live", tower)
    lamp.sphere((0, 3.68, 0), 0.15, READY, sides=8, glow=True)
    lamp.build(f"{side}Green", tower)


def _switch():
    mesh = Mesh()
    mesh.box((0, -0.85, 0), (0.14, 1.1, 0.14), IRON)
    mesh.box((0, -1.35, 0), (0.5, 0.1, 0.5), IRON, bevel=0.03)
    mesh.box((0, 0, 0), (0.8, 0.95, 0.3), YELLOW, bevel=0.05)
    mesh.cylinder((0, 0, -0.17), (0, 0, 0.17), 0.35, BLACK, sides=16)
    mesh.cylinder((0, 0, -0.2), (0, 0, 0.2), 0.29, LIVE, sides=16, glow=True)
    mesh.extrude([(x * 0.24, y * 0.24) for x, y in BOLT], 0.42, "#fff6d0",
                 axis=2, glow=True)
    mesh.tube([(0.4, 0, 0), (0.52, 0.05, 0), (0.6, 0.45, 0)], 0.03, SILVER)
    mesh.sphere((0.6, 0.48, 0), 0.08, RED, sides=8)
    mesh.build("SwitchBox", scene.node("Switch", at=(TOWER_X + 1.3, 1.4, 0)))


def _barrier():
    chance, mesh, steps = Random(8), Mesh(), 16
    for y in RING_HEIGHTS * 2 + (0.5, 3.2):
        path = [(TOWER_X * (2 * step / steps - 1),
                 y + chance.uniform(-0.24, 0.24) * (0 < step < steps),
                 chance.uniform(-0.15, 0.15)) for step in range(steps + 1)]
        mesh.tube(path, chance.uniform(0.015, 0.04),
                  mix("#58a8ff", "#f0feff", chance.random()), sides=3,
                  glow=True)
    node = mesh.build("Barrier", pivot=(0, 1.8, 0))
    flips = ((0, 0, 0), (180, 0, 0), (0, 180, 0), (0, 0, 180), (0, 0, 0))
    clips.add("Crackle", {node: [Key(index / 15, turn=turn)
                                 for index, turn in enumerate(flips)]},
              "CONSTANT")


def electric_tower():
    """Two coils, the lightning between them and the switch to shoot."""
    _tower("Left", -TOWER_X)
    _tower("Right", TOWER_X)
    _switch()
    _barrier()


def windmill():
    """A striped pillar that swings four scythes at chest height."""
    pillar, blades = Mesh(), Mesh()
    _plinth(pillar, 0.75, 0.55)
    for index in range(7):
        y = 0.5 + index * 0.28
        pillar.cylinder((0, y, 0), (0, y + 0.28, 0), 0.27,
                        (RED, CREAM)[index % 2])
    pillar.cylinder((0, 2.4, 0), (0, 2.5, 0), 0.46, BRASS)
    pillar.lathe([(0.58, 2.95), (0.2, 3.25), (0.04, 3.6), (0.02, 4)], TEAL)
    pillar.extrude([(0, 3.98), (0.5, 3.86), (0, 3.72)], 0.02, YELLOW, axis=2)
    pillar.build("Pillar")
    for name, colour, radius in (("Green", READY, 0.37), ("Red", LIVE, 0.38)):
        lamp = Mesh()
        lamp.cylinder((0, 2.5, 0), (0, 2.95, 0), radius, colour, glow=True)
        lamp.build(name)
    blades.cylinder((0, 1, 0), (0, 1.4, 0), 0.42, IRON, sides=8, bevel=0.04)
    for _ in blades.around(4):
        with blades.placed((0, 1.2, 0), (0, 0, 24)):
            blades.box((0, 0, 1.4), (0.14, 0.12, 2.2), DARK_WOOD, bevel=0.02)
            blades.extrude(
                [(0.1, 0.7), (0.1, 2.6), (-0.2, 2.95), (-0.95, 3),
                 (-0.55, 2.6), (-0.6, 2.15), (-0.42, 2.1), (-0.5, 1.6),
                 (-0.32, 1.55), (-0.36, 1)], 0.05,
                lambda p: mix(SILVER, BLOOD, (p.z - 2.5) * 1.8 - p.x * 0.3),
                axis=1, bevel=0.015)
    blades.build("Blades", pivot=(0, 1.2, 0))


def _wing(mesh, at, span, chord, panels):
    """Add a wing in red and cream panels, with rounded tips."""
    def rib(x, size):
        return [(x, at[1] + y * chord * size + x * 0.03,
                 at[2] + z * chord * size)
                for z, y in ((0.5, 0), (0.38, 0.07), (0, 0.08), (-0.5, 0),
                             (0.3, -0.03))]

    step = span / 2 / (panels + 0.7)
    for _ in mesh.mirrored():
        for index in range(panels):
            mesh.loft([rib(index * step, 1), rib(index * step + step, 1)],
                      (CREAM, RED)[(panels - index) % 2 == 0])
        mesh.loft([rib((panels + share) * step, size)
                   for share, size in ((0, 1), (0.45, 0.82), (0.7, 0.4))], RED)


def _hull(mesh):
    stations = ((3.7, 0.05, 0.1), (3.5, 0.42, 0), (2.8, 0.72, 0), (1, 0.85, 0),
                (-1, 0.72, 0.08), (-4.2, 0.16, 0.55))
    mesh.loft([[(x * size, y * size + rise, z) for x, y in (
        (0, -1), (0.7, -0.72), (1, -0.1), (0.85, 0.55), (0.4, 0.85),
        (-0.4, 0.85), (-0.85, 0.55), (-1, -0.1), (-0.7, -0.72))]
        for z, size, rise in stations],
        lambda p: RED if p.y > -0.1 else shade(RED, 0.45), smooth=True)
    for z, y in ((2.7, 0.6), (1.2, 0.7)):
        mesh.lathe([(0.36, 0), (0.5, -0.15), (0.5, 0.08), (0.42, 0.13),
                    (0.36, 0.08)], DARK_WOOD, (0, y, z), closed=True)
        mesh.cylinder((0, y - 0.1, z), (0, y + 0.05, z), 0.38, BLACK)
    mesh.box((0, 0.95, 1.76), (0.7, 0.36, 0.03), "#9fdcf0", (-25, 0, 0), 0.7)
    mesh.sphere((0, 1.02, 1.2), 0.22, DARK_WOOD)
    mesh.box((0, 1.05, 1.39), (0.32, 0.1, 0.08), BRASS, bevel=0.02)
    mesh.sphere((0, 0.08, 3.66), 0.15, "#fff2b8", sides=8, glow=True)
    mesh.extrude([(-3, 0.55), (-3.7, 1.9), (-4.3, 2), (-4.6, 1.5),
                  (-4.3, 0.5)],
                 0.1, CREAM, bevel=0.03)
    with mesh.placed(at=(0, 1.35, -3.95)):
        mesh.extrude(star_outline(0.38), 0.13, RED)
    with mesh.placed(at=(0, 0.05, 1)):
        mesh.cylinder((-0.87, 0, 0), (0.87, 0, 0), 0.4, TEAL)
        mesh.extrude(star_outline(0.36), 1.77, YELLOW)


def plane():
    """A circus biplane with a gunner's seat in its nose."""
    body, propeller = Mesh(), Mesh()
    _hull(body)
    _wing(body, (0, 0.35, -0.3), 8, 1.5, 4)
    _wing(body, (0, 1.9, 0), 10, 1.7, 5)
    _wing(body, (0, 0.7, -3.8), 3.2, 0.95, 2)
    body.lathe([(0.1, -1), (0.36, -0.2), (0.44, 0.7), (0.34, 0.95)], TEAL,
               (0, 2.35, 0), FORWARD)
    body.cylinder((0, 2.35, 0.6), (0, 2.35, 0.8), 0.46, BRASS)
    for side in body.mirrored():
        for x in (0.5, 3.1):
            for z in (-0.6, 0.2):
                body.cylinder((x, 0.45, z - 0.15), (x, 2, z + 0.1), 0.045,
                              WOOD, sides=5)
        for low, high in ((0.5, 3.1), (3.1, 0.5)):
            body.cylinder((low, 0.5, 0), (high, 1.95, 0.3), 0.012, SILVER,
                          sides=3)
        body.tube([(0.4, -0.5, 1.4), (1, -1.15, 0.9), (0.4, -0.5, 0.2)], 0.05,
                  IRON)
        body.cylinder((0.95, -1.15, 0.9), (1.2, -1.15, 0.9), 0.4, BLACK,
                      bevel=0.06)
        body.cylinder((0.93, -1.15, 0.9), (1.23, -1.15, 0.9), 0.2, YELLOW)
        body.sphere((5, 2.07, 0), 0.1, READY if side > 0 else LIVE, 6,
                    glow=True)
    body.build("Body")
    hub = (0, 2.35, 1.05)
    with propeller.placed(at=hub):
        propeller.lathe([(0.18, -0.1), (0.15, 0.12), (0, 0.3)], BRASS,
                        axis=FORWARD)
        for _ in propeller.around(3, axis=2):
            propeller.extrude([(-0.05, 0), (-0.13, 0.7), (0, 1.05),
                               (0.13, 0.7), (0.05, 0)], 0.04,
                              lambda p: YELLOW if p.y > 0.8 else WOOD, axis=2)
    node = propeller.build("Propeller", pivot=hub)
    clips.add("Fly", {node: [Key(step / 15, turn=(0, 0, step * 120))
                             for step in range(4)]}, "LINEAR")
    scene.node("Seat", at=(0, 1.45, 2.7))


def ice_block():
    """See-through crystals, big enough to hold a walker."""
    chance, mesh = Random(4), Mesh()

    def frost(point):
        return mix("#4aa6ec", "#eafcff", point.y / 2)

    mesh.lathe([(0.5, 0), (0.68, 0.9), (0.55, 1.8), (0.1, 2.25)], frost,
               sides=6, smooth=False, bevel=0.025)
    for _ in mesh.around(7):
        with mesh.placed((0, 0, 0.45), (chance.uniform(14, 38), 0, 0),
                         chance.uniform(0.3, 0.6)):
            mesh.lathe([(0.3, 0), (0.42, 1.3), (0, 2.1)], frost, sides=5,
                       smooth=False)
    mesh.build("Ice").data.materials[0] = scene.material(
        "Ice", emission="#1d4a6e", alpha=0.6)
