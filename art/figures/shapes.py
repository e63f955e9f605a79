"""Solids as signed distance functions, and the patterns that colour them.

Points are (n, 3) arrays in metres: x to the figure's left, y up, z forward.
"""

import numpy as np
from scipy import ndimage
from scipy.spatial.transform import Rotation

_LATTICE = np.random.default_rng(7).uniform(-1, 1, (32, 32, 32))


def vector(value):
    """A number or three as a 3-vector."""
    return np.broadcast_to(np.asarray(value, np.float32), 3)


def length(vectors):
    """The length of each row."""
    return np.sqrt(np.einsum("ij,ij->i", vectors, vectors))


def ramp(values, low, high):
    """A smooth step from 0 at `low` to 1 at `high`."""
    t = np.clip((values - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def noise(points, frequency):
    """Value noise between -1 and 1; `frequency` may differ by axis."""
    cells = (points * vector(frequency) + 11.3).T
    return ndimage.map_coordinates(_LATTICE, cells, order=1, mode="grid-wrap")


class Shape:
    """A distance function, negative inside, and the box that holds it."""

    def __init__(self, distance, low, high):
        self.distance = distance
        self.low, self.high = vector(low), vector(high)

    def __or__(self, other):
        return Shape(lambda p: np.minimum(self.distance(p), other.distance(p)),
                     np.minimum(self.low, other.low),
                     np.maximum(self.high, other.high))

    def __and__(self, other):
        return Shape(lambda p: np.maximum(self.distance(p), other.distance(p)),
                     np.maximum(self.low, other.low),
                     np.minimum(self.high, other.high))

    def __sub__(self, other):
        return Shape(
            lambda p: np.maximum(self.distance(p), -other.distance(p)),
            self.low, self.high)

    def rough(self, depth, frequency=30):
        """This shape with a lumpy or torn surface."""
        return Shape(lambda p: self.distance(p) + depth * noise(p, frequency),
                     self.low - depth, self.high + depth)

    def placed(self, centre, turn):
        """This shape turned by xyz degrees, then moved to `centre`."""
        centre = vector(centre)
        basis = Rotation.from_euler("xyz", turn, degrees=True).as_matrix()
        middle = basis @ (self.low + self.high) / 2 + centre
        half = np.abs(basis) @ (self.high - self.low) / 2
        basis = basis.astype(np.float32)
        return Shape(lambda p: self.distance((p - centre) @ basis),
                     middle - half, middle + half)


def ball(centre, radii, turn=(0, 0, 0)):
    """A sphere or an ellipsoid."""
    radii = vector(radii)

    def distance(p):
        k = length(p / radii) + 1e-6
        return k * (k - 1) / (length(p / radii ** 2) + 1e-6)
    return Shape(distance, -radii, radii).placed(centre, turn)


def limb(start, end, radius, end_radius=None):
    """A cone with round ends."""
    start, end = vector(start), vector(end)
    end_radius = radius if end_radius is None else end_radius
    axis = end - start

    def distance(p):
        t = np.clip((p - start) @ axis / (axis @ axis), 0, 1)
        return (length(p - start - t[:, None] * axis)
                - radius - t * (end_radius - radius))
    return Shape(distance, np.minimum(start - radius, end - end_radius),
                 np.maximum(start + radius, end + end_radius))


def chain(points, radius, end_radius=None):
    """A tapering tube through several points."""
    last = radius if end_radius is None else end_radius
    radii = np.linspace(radius, last, len(points))
    shape = limb(points[0], points[1], radii[0], radii[1])
    for i in range(1, len(points) - 1):
        shape |= limb(points[i], points[i + 1], radii[i], radii[i + 1])
    return shape


def box(centre, half, rounding=0.004, turn=(0, 0, 0)):
    """A box with rounded edges."""
    half = vector(half)

    def distance(p):
        q = np.abs(p) - half + rounding
        return (length(np.maximum(q, 0)) + np.minimum(q.max(axis=1), 0)
                - rounding)
    return Shape(distance, -half, half).placed(centre, turn)


def ring(centre, radius, thickness, turn=(0, 0, 0), pleats=0):
    """A torus about y, folded up and down `pleats` times like a ruff."""
    def distance(p):
        angle = np.arctan2(p[:, 0], p[:, 2])
        wave = 0.55 * thickness * np.sin(pleats * angle)
        return np.hypot(np.hypot(p[:, 0], p[:, 2]) - radius,
                        p[:, 1] + wave) - thickness
    half = vector((radius + thickness, 1.6 * thickness, radius + thickness))
    return Shape(distance, -half, half).placed(centre, turn)


def band(low, high):
    """Everything between two heights."""
    return box((0, (low + high) / 2, 0), (1, (high - low) / 2, 1))


def decal(shape, side=1):
    """A shape's outline at z = 0, cast on the front (1) or the back (-1)."""
    flatten = vector((1, 1, 0))
    return Shape(
        lambda p: np.maximum(shape.distance(p * flatten), -side * p[:, 2]),
        (*shape.low[:2], -0.7), (*shape.high[:2], 0.7))


def spot(x, y, width, height=None, tilt=0, side=1):
    """An elliptic decal."""
    radii = (width, height or width, width)
    return decal(ball((x, y, 0), radii, (0, 0, tilt)), side)


def patch(x, y, width, height, tilt=0, side=1):
    """A rectangular decal."""
    return decal(box((x, y, 0), (width, height, 1), 0.001, (0, 0, tilt)), side)


def stroke(points, width, end_width=None, side=1):
    """A brush stroke through (x, y) points, as a decal."""
    return decal(chain([(*p, 0) for p in points], width, end_width), side)


def colours(colour, points):
    """Evaluates a colour, "rrggbb" or a pattern, at each point."""
    if callable(colour):
        return colour(points)
    rgb = np.frombuffer(bytes.fromhex(colour), np.uint8) / 255
    return np.broadcast_to(rgb, points.shape)


def pattern(first, second, share):
    """A blend of two colours; `share` gives the second's part at points."""
    def mixed(p):
        t = share(p)[:, None]
        return colours(first, p) * (1 - t) + colours(second, p) * t
    return mixed


def mottled(first, second, frequency=14):
    """Soft blotches."""
    return pattern(first, second,
                   lambda p: ramp(noise(p, frequency), -0.2, 0.6))


def stripes(first, second, period, direction=(0, 1, 0)):
    """Even stripes across a direction."""
    wave = vector(direction) * 2 * np.pi / period
    return pattern(first, second, lambda p: ramp(np.sin(p @ wave), -0.2, 0.2))


def gores(first, second, count):
    """Upright stripes round the y axis, as on a big top."""
    return pattern(first, second, lambda p: ramp(
        np.sin(count * np.arctan2(p[:, 0], p[:, 2])), -0.15, 0.15))


def diamonds(first, second, count, height):
    """Harlequin checks round the y axis."""
    def share(p):
        around = count * np.arctan2(p[:, 0], p[:, 2])
        return ramp(np.cos(around) + np.cos(p[:, 1] * 2 * np.pi / height),
                    -0.08, 0.08)
    return pattern(first, second, share)


def dots(first, second, count, height):
    """Polka dots round the y axis."""
    def share(p):
        around = count * np.arctan2(p[:, 0], p[:, 2])
        return ramp(np.cos(around) * np.cos(p[:, 1] * 2 * np.pi / height),
                    0.5, 0.6)
    return pattern(first, second, share)


def spattered(base, stain, amount=0.3, frequency=16):
    """Hard-edged stains and droplets over about `amount` of a colour."""
    edge = 0.75 - 1.3 * amount
    return pattern(base, stain, lambda p: ramp(
        noise(p, (frequency, frequency * 0.55, frequency))
        + 0.35 * noise(p, frequency * 4), edge, edge + 0.07))
