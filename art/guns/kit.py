"""The parts that guns are put together from.

Guns are drawn in centimetres: the origin is the top of the grip, the barrel
points along +z, and outlines are (z, y) pairs as seen from the side.
"""

from dataclasses import dataclass, field

from common.colour import mix, shade
from common.mesh import Mesh, star_outline
from common.space import place

CENTIMETRE = 0.01

BLACK = "#14151c"
DARK = "#30343f"
STEEL = "#566074"
SILVER = "#a9b4c4"
BRASS = "#e0a93a"
WOOD = "#8f5226"
TAN = "#c09a5e"
OLIVE = "#667a3a"
RED = "#c8352c"
ORANGE = "#ee8324"
TEAL = "#258b8f"
CREAM = "#eadfc4"
SIGHT_GREEN = "#8dff6a"
SIGHT_RED = "#ff5040"
SPARK_BLUE = "#7fe9ff"


class Part(Mesh):
    """A rigid piece of a gun or a hand, drawn in centimetres."""

    def __init__(self):
        super().__init__()
        self.matrix = place(scale=CENTIMETRE)

    def slab(self, outline, width, colour, bevel=0.35, x=0):
        """Add a side outline that darkens towards its lower edge."""
        heights = [y for _, y in outline]
        low, span = min(heights), max(heights) - min(heights)
        self.extrude(
            outline, width,
            lambda p: mix(shade(colour, 0.6), shade(colour, 1.15),
                          (p.y - low) / span),
            offset=x, bevel=bevel)

    def block(self, z, y, width, colour, bevel=0.3, x=0):
        """Add a box that spans the ranges `z` and `y`."""
        self.slab([(z[0], y[0]), (z[1], y[0]), (z[1], y[1]), (z[0], y[1])],
                  width, colour, bevel, x)

    def pipe(self, z, y, radius, colour, x=0, sides=10, **options):
        """Add a cylinder along the barrel that spans the range `z`."""
        self.cylinder((x, y, z[0]), (x, y, z[1]), radius, colour, sides=sides,
                      **options)

    def turned(self, profile, y, colour, x=0, sides=10):
        """Spin (radius, z) pairs about a line along the barrel."""
        self.lathe(profile, colour, (x, y, 0), (0, 0, 1), sides)

    def slots(self, z, y, width, count, colour=BLACK, fill=0.5, lean=0):
        """Add a row of marks that shows on both flanks."""
        step = (z[1] - z[0]) / count
        for index in range(count):
            centre = (0, sum(y) / 2, z[0] + step * (index + 0.5))
            self.box(centre, (width + 0.12, y[1] - y[0], step * fill), colour,
                     turn=(lean, 0, 0))

    def pins(self, places, width, colour=SILVER, radius=0.42):
        """Add rivets at (z, y) places, through a part of this width."""
        for z, y in places:
            self.cylinder((-width / 2 - 0.15, y, z), (width / 2 + 0.15, y, z),
                          radius, colour, sides=6)

    def bands(self, places, y, radius, colour, length=0.9, **options):
        """Add a hoop round the barrel at each z."""
        for z in places:
            self.pipe((z, z + length), y, radius, colour, **options)

    def rail(self, z, y, colour=STEEL):
        """Add a toothed rail that stands on the height `y`."""
        self.block(z, (y - 0.1, y + 0.5), 1.7, DARK, bevel=0)
        self.slots(z, (y + 0.4, y + 0.95), 2.1, round((z[1] - z[0]) / 2.2),
                   colour, fill=0.58)

    def grip(self, colour=DARK, guard=DARK):
        """Add the pistol grip, the trigger and its guard."""
        self.slab([(-3, 2.5), (2.2, 2.5), (1.7, -2), (0, -9), (-5, -8.5),
                   (-4.6, -6), (-2.4, 0)], 3.3, colour, bevel=0.6)
        self.slab([(1.5, -1.6), (6, -1.9), (7.4, -0.6), (7.4, 2.5), (6.7, 2.5),
                   (6.6, -0.3), (5.7, -1.1), (1.5, -0.9)], 1.2, guard, bevel=0)
        self.slab([(3, 2.5), (3.2, 0.6), (4.4, -0.5), (4, 0.9), (4.1, 2.5)],
                  0.7, BRASS, bevel=0)

    def barrel(self, z, y, radius=1.0, colour=STEEL, brake=DARK):
        """Add a barrel that ends in a slotted muzzle brake."""
        self.pipe((z[0], z[1] - 4), y, radius, colour)
        wide = radius + 0.55
        self.turned([(radius, z[1] - 5.5), (wide, z[1] - 4.8),
                     (wide, z[1] - 0.4), (wide - 0.3, z[1])], y, brake)
        self.slots((z[1] - 4.2, z[1] - 0.8), (y - 0.5, y + 0.5), wide * 1.9, 2)
        self.bore(z[1], y, radius * 0.75)

    def bore(self, z, y, radius, x=0):
        """Add the dark mouth of a barrel."""
        self.pipe((z - 0.1, z + 0.06), y, radius, BLACK, x=x, sides=8)

    def rear_sight(self, z, y):
        """Add a notch with two luminous dots."""
        self.block((z, z + 1.6), (y - 0.2, y + 0.5), 2.6, DARK, bevel=0)
        for _ in self.mirrored():
            self.box((0.85, y + 0.9, z + 0.6), (0.9, 1.1, 1.2), DARK,
                     taper=0.8)
            self.box((0.85, y + 0.9, z), (0.4, 0.4, 0.2), SIGHT_GREEN,
                     glow=True)

    def front_sight(self, z, y, height=1.3):
        """Add a blade with a luminous bead."""
        top = y + height
        self.slab([(z - 0.4 * height, y - 0.3), (z + 1.6, y - 0.3),
                   (z + 1.1, top), (z, top)], 0.8, DARK, bevel=0)
        self.box((0, top - 0.1, z + 0.3), (0.55, 0.55, 1), SIGHT_RED,
                 glow=True)

    def hoop(self, z, y, radius, wall, colour, sides=12, **options):
        """Add an open ring about the barrel's direction."""
        inner = radius - wall
        self.lathe([(inner, z[0]), (radius, z[0]), (radius, z[1]),
                    (inner, z[1])], colour, (0, y, 0), (0, 0, 1), sides,
                   closed=True, **options)

    def reflex_sight(self, z, y, colour=DARK, dot=SIGHT_RED):
        """Add an open sight with a floating dot."""
        self.slab([(z, y), (z + 7, y), (z + 7, y + 1.6), (z + 1, y + 1.6)],
                  3, colour)
        self.pins([(z + 2.6, y + 0.8)], 3.4, BRASS, 0.6)
        self.hoop((z + 4, z + 6.6), y + 3.5, 2.5, 0.45, colour, sides=8)
        self.hoop((z + 3.9, z + 4.3), y + 3.5, 2.15, 0.16, dot, sides=8,
                  glow=True)
        self.box((0, y + 3.5, z + 5), (0.4, 0.4, 0.2), dot, glow=True)

    def scope(self, z, y, colour=DARK, trim=BRASS, radius=2.3):
        """Add a telescopic sight whose mounts stand on the height `y`."""
        (rear, front), axis, neck = z, y + 3.4, radius * 0.62
        self.turned([(radius * 0.85, rear), (radius, rear + 0.6),
                     (radius, rear + 4), (neck, rear + 6), (neck, front - 9),
                     (radius * 1.15, front - 5), (radius * 1.15, front)],
                    axis, colour, sides=12)
        self.bands([rear + 3], axis, radius + 0.12, trim, sides=12)
        self.bands([front - 1.4], axis, radius * 1.15 + 0.12, trim, sides=12)
        for end in (rear - 0.08, front):
            self.pipe((end, end + 0.08), axis, radius * 0.72,
                      lambda p: mix("#0b2350", "#58d8ff",
                                    (p.y - p.x - axis + 1) / 3.5),
                      sides=12, glow=True)
        for mount in (rear + 6.5, front - 11):
            self.block((mount, mount + 1.6), (y, axis + neck + 0.3),
                       neck * 2 + 0.6, STEEL, bevel=0.6)
        middle = (rear + front) / 2 - 1.2
        self.cylinder((0, axis, middle), (0, axis + 3, middle), 1.1, trim,
                      sides=8)
        self.pins([(middle, axis)], 5.4, DARK, 1.1)

    def box_magazine(self, z, top, length, curve, colour, width=2.8):
        """Add a ribbed magazine whose foot swings `curve` cm forward."""
        def edge(at, share):
            lift = (at - z[0]) * curve / length * share
            return at + curve * share ** 2, top - length * share + lift

        def strip(rear, front, shares):
            return ([edge(rear, share) for share in shares]
                    + [edge(front, share) for share in shares[::-1]])

        self.slab(strip(*z, (0, 0.35, 0.7, 1)), width, colour)
        for share in (0.25, 0.62):
            at = z[0] + (z[1] - z[0]) * share
            self.slab(strip(at, at + 0.7, (0.25, 0.6, 0.88)), width + 0.2,
                      shade(colour, 0.4), bevel=0)
        self.slab(strip(z[0] - 0.3, z[1] + 0.3, (0.95, 1.03)), width + 0.6,
                  DARK, bevel=0)
        self.pipe((z[0] + 0.5, z[1] - 0.5), top + 0.2, 0.6, BRASS, sides=6)

    def cocking_handle(self, z, y, width):
        """Add a knob on the left flank, where the player sees it move."""
        self.lathe([(0.45, 0), (0.45, 1.2), (0.8, 1.5), (0.7, 2.6)], SILVER,
                   (-width / 2, y, z), (-1, 0.2, 0), sides=6)
        self.block((z - 1.5, z + 1.5), (y - 0.45, y + 0.45), width + 0.3,
                   SILVER, bevel=0)

    def butt(self, z, y, colour=BLACK):
        """Add the rubber pad at the end of a stock."""
        self.block((z - 1.8, z + 0.2), y, 4.2, colour, bevel=0.6)

    def gauge(self, at, turn, radius):
        """Add a lit dial that faces the player."""
        with self.placed(at, turn, radius):
            self.pipe((-0.35, 0.5), 0, 1, BRASS)
            self.pipe((-0.4, 0), 0, 0.8, "#fff0c0", glow=True)
            self.box((0.16, 0.2, -0.45), (0.12, 0.8, 0.05), RED, (0, 0, -35))

    def cheek_pad(self, z, y, width, colour=DARK):
        """Add a ribbed pad over the top, at height `y`, of a long stock."""
        self.block(z, (y - 1.8, y + 0.4), width + 0.4, colour, bevel=0.8)
        self.slots((z[0] + 1, z[1] - 1), (y, y + 0.6), width - 1.6, 5,
                   shade(colour, 0.45), fill=0.35)

    def star(self, z, y, width, colour=CREAM, radius=1.4):
        """Add the fair's five-pointed emblem to both flanks."""
        with self.placed(at=(0, y, z)):
            self.extrude(star_outline(radius), width + 0.16, colour)


@dataclass
class Gun:
    """A gun's parts and the places, in centimetres, that handling needs."""

    handling: str  # a key of motion.HANDLING
    muzzle: tuple
    port: tuple  # where spent shells leave
    support: tuple = None  # centre of the fore-end; None for a pistol
    well: tuple = (0, -8, 10)  # where the left hand takes hold of the magazine
    axle: tuple = (0, 0, 0)  # a point on the axis that `action` turns about
    shift: tuple = (0, 0, 0)  # from the usual place before the eye
    body: Part = field(default_factory=Part)
    magazine: Part = field(default_factory=Part)
    action: Part = field(default_factory=Part)  # slide, bolt, pump or drum
