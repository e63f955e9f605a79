"""Collects a district's faces, colliders, lamps and places in game space.

Everything is modelled as a viewer sees it who looks along +z: x to his right,
y up, its front towards him. Corners run anticlockwise seen from outside.
"""

import math
import random
from contextlib import contextmanager
from dataclasses import dataclass

import numpy as np
from mathutils import Matrix, Vector

from districts.kit.canvas import rgb

FLOOR_CELL = 12  # metres
FLOOR_LAYER = 0.008  # metres between floor coverings that overlap
HEADROOM_LID = 0.9  # metres
CLUTTER_REACH = 56.2  # metres from the middle; nobody sees what lies beyond
SHEET_THICKNESS = 0.03  # metres


@dataclass
class Mood:
    """A district's air and light; colours are display values."""

    fog: str
    zenith: str
    shadow: str  # light from the whole sky
    moon: str  # added where the moon shines
    moon_yaw: float
    moon_height: float = 36  # degrees
    fog_start: float = 24
    fog_end: float = 98

    @property
    def to_moon(self):
        """The unit vector towards the moon."""
        yaw, rise = math.radians(self.moon_yaw), math.radians(self.moon_height)
        return np.array([math.sin(yaw) * math.cos(rise), math.sin(rise),
                         math.cos(yaw) * math.cos(rise)])


class Face:
    """A flat convex polygon, with axes along its first edge and across it."""

    def __init__(self, points, paint, detail, on_floor=False, sheer=False):
        self.points, self.paint = points, paint
        self.detail = detail  # share of the full lightmap resolution
        self.on_floor = on_floor  # lit by the floor's one big chart
        self.sheer = sheer  # lets light through
        self.chart = None  # left, top, width, height in the lightmap
        first, second, third = points[:3]
        right = (second - first).normalized()
        self.normal = (third - first).cross(right).normalized()
        self.axes = np.array([right, right.cross(self.normal)])
        flat = np.array(points) @ self.axes.T
        low = flat.min(0)
        self.size = np.maximum(flat.max(0) - low, 1e-4)
        self.spots = (flat - low) / self.size  # corners, from 0 to 1
        self.origin = np.array(first) - (flat[0] - low) @ self.axes


def ring(radius, sides, phase=0.5):
    """Points (x, z) round a circle, anticlockwise seen from above."""
    angles = [(side + phase) * math.tau / sides for side in range(sides)]
    return [(radius * math.cos(a), radius * math.sin(a)) for a in angles]


def pairs(loop):
    """Every point of a closed loop with the next one."""
    return zip(loop, [*loop[1:], loop[0]])


class Scene:
    """A district being built. `hit` arguments name a collider's surface."""

    def __init__(self, name, mood):
        self.name, self.mood = name, mood
        self.random = random.Random(name)
        self.faces = []
        self.colliders = []  # (surface tag, corners)
        self.lamps = []  # (position, colour, reach)
        self.places = {}
        self._kept_clear = []
        self._matrix = Matrix.Identity(4)
        self._backdrop = self._sheer = False

    @contextmanager
    def at(self, x=0, z=0, yaw=0, y=0, scale=1, pitch=0, roll=0, lean=0):
        """Moves the frame; `lean` shears it by up to so much, at random."""
        outer = self._matrix
        shear = Matrix.Identity(4)
        if lean:
            shear[0][1], shear[2][1] = self.jitter(lean), self.jitter(lean)
        self._matrix = outer @ Matrix.Translation((x, y, z))
        for angle, axis in ((yaw, 'Y'), (pitch, 'X'), (roll, 'Z')):
            self._matrix @= Matrix.Rotation(math.radians(angle), 4, axis)
        self._matrix @= Matrix.Scale(scale, 4) @ shear
        yield
        self._matrix = outer

    @contextmanager
    def along(self, start, end):
        """A frame whose x runs from start to end; yields the length."""
        east, north = end[0] - start[0], end[1] - start[1]
        with self.at(*start, yaw=math.degrees(math.atan2(-north, east))):
            yield math.hypot(east, north)

    @contextmanager
    def backdrop(self):
        """What is built inside is coarsely lit and has no colliders."""
        self._backdrop = True
        yield
        self._backdrop = False

    @contextmanager
    def sheer(self):
        """What is built inside casts no shadow, and lamps shine through it."""
        self._sheer = True
        yield
        self._sheer = False

    def put(self, build, x, z, yaw=0, *arguments, **options):
        """Builds a thing at a spot.

        It draws on dice of its own, so that reworking it moves nothing else.
        """
        outer = self.random
        self.random = random.Random(outer.random())
        with self.at(x, z, yaw):
            build(self, *arguments, **options)
        self.random = outer

    def jitter(self, spread):
        """A random number within the spread of zero."""
        return self.random.uniform(-spread, spread)

    def chance(self, share):
        """True so often."""
        return self.random.random() < share

    def pick(self, choices):
        """One of the choices."""
        return self.random.choice(choices)

    def world(self, point):
        """A point of the current frame in game space."""
        return self._matrix @ Vector(point)

    def mark(self, places):
        """Names places, given as (x, z) or (x, y, z); clutter avoids them."""
        for name, spot in places.items():
            point = spot if len(spot) == 3 else (spot[0], 0, spot[1])
            self.places[name] = [round(v, 2) for v in self.world(point)]
            if point[1] == 0:
                self.keep_clear(*spot, 1.2)

    def keep_clear(self, x, z, radius):
        """Keeps later clutter out of a circle."""
        self._kept_clear.append((self.world((x, 0, z)), radius))

    def claim(self, x, z, radius):
        """Takes a circle for a piece of clutter, if it is still free."""
        spot = self.world((x, 0, z))
        free = max(map(abs, spot)) < CLUTTER_REACH and all(
            (spot - other).length > radius + reach
            for other, reach in self._kept_clear)
        if free:
            self._kept_clear.append((spot, radius))
        return free

    def lamp(self, point, colour, reach, power=1.0):
        """A baked light that fades out at `reach` metres."""
        self.lamps.append(
            (np.array(self.world(point)), rgb(colour) * power, reach))

    def face(self, points, paint, hit=None, both=False):
        """A polygon; without a paint, only a collider."""
        corners = [self.world(point) for point in points]
        if hit and not self._backdrop:
            self.colliders.append((hit, corners))
        if paint:
            detail = 0.25 if self._backdrop else 1
            sheer = self._sheer or paint.material == 'cutout'
            front = Face(corners, paint, detail, sheer=sheer)
            self.faces.append(front)
            if both:
                back = [corner - front.normal * SHEET_THICKNESS
                        for corner in (*corners[1::-1], *corners[:1:-1])]
                self.faces.append(Face(back, paint, detail, sheer=sheer))

    def panel(self, x, y, z, width, height, paint, **options):
        """An upright rectangle, by the middle of its lower edge."""
        left, right, top = x - width / 2, x + width / 2, y + height
        self.face([(left, y, z), (right, y, z), (right, top, z),
                   (left, top, z)], paint, **options)

    def loft(self, loops, paint, hit=None, top=None, bottom=None):
        """Skins loops of points; a list of paints alternates round them."""
        paints = paint if isinstance(paint, list) else [paint]
        for lower, upper in zip(loops, loops[1:]):
            for side, ((a, b), (d, c)) in enumerate(
                    zip(pairs(lower), pairs(upper))):
                corners = [c, d, a] if a == b else [a, b, c, d][:4 - (c == d)]
                self.face(corners, paints[side % len(paints)], hit)
        if top:
            self.face(loops[-1], top, hit)
        if bottom:
            self.face(loops[0][::-1], bottom)

    def box(self, base, size, paint, hit=None, taper=1.0, top=None):
        """A box, by the middle of its underside."""
        (x, y, z), (width, height, depth) = base, size
        loops = [[(x + right * width * half, level, z + back * depth * half)
                  for right, back in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
                 for level, half in ((y, 0.5), (y + height, taper / 2))]
        lid = top or (paint[0] if isinstance(paint, list) else paint)
        overhead = self.world(base).y > 1.7
        self.loft(loops, paint, hit, lid if taper else None,
                  lid if overhead else None)
        if hit and not paint and taper:
            self.face(loops[1], None, hit)
        if hit and y == 0 and height > 1.6 and min(width, depth) > 1.5:
            self._seal(loops[0], hit)

    def _seal(self, footprint, hit):
        """A low ceiling inside a collider leaves no room to walk in there."""
        self.face([(x, HEADROOM_LID, z) for x, _, z in footprint[::-1]], None,
                  hit)

    def lathe(self, base, profile, paint, sides=8, hit=None, top=None):
        """Turns a profile of (radius, height) about an upright axis."""
        x, y, z = base
        loops = [[(x + dx, y + height, z + dz)
                  for dx, dz in ring(radius, sides)]
                 for radius, height in profile]
        self.loft(loops, paint, hit, top)
        if hit and y == 0 and profile[0][0] > 1:
            self._seal(loops[0], hit)

    def beam(self, start, end, thickness, paint, hit=None, sides=4, tip=1.0):
        """A bar between two points; `tip` scales its far end."""
        start, end = Vector(start), Vector(end)
        turn = (end - start).to_track_quat('Y', 'Z')
        loops = [[tuple(centre + turn @ Vector((x, 0, z)))
                  for x, z in ring(thickness * 0.7 * scale, sides)]
                 for centre, scale in ((start, 1), (end, tip))]
        self.loft(loops, paint, hit)

    def cover(self, outline, paint, layer=1):
        """Lays a convex outline of (x, z), anticlockwise, on the ground."""
        corners = [self.world((x, layer * FLOOR_LAYER, z)) for x, z in outline]
        self.faces.append(Face(corners, paint, 0, on_floor=True))

    def floor(self, area, paint, layer=1, hit=None, cell=FLOOR_CELL):
        """Covers the rectangle (west, south, east, north), in cells."""
        xs, zs = (np.linspace(low, high, math.ceil((high - low) / cell) + 1)
                  for low, high in (area[::2], area[1::2]))
        for west, east in zip(xs, xs[1:]):
            for south, north in zip(zs, zs[1:]):
                outline = [(west, south), (east, south), (east, north),
                           (west, north)]
                if paint:
                    self.cover(outline, paint, layer)
                if hit:
                    self.face([(x, 0, z) for x, z in outline], None, hit)
