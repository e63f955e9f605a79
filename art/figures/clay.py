"""Sculpting: a part of a figure is a list of strokes made in bones' frames.

The same list gives the part's surface, its colours and its skin weights.
"""

import itertools
from dataclasses import dataclass

import numpy as np
from scipy import ndimage

from figures.shapes import Shape, colours, noise, ramp

REACH = 0.07  # metres from a surface up to which distances are kept
MIRROR = np.diag([-1.0, 1, 1, 1])


def smooth_min(a, b, blend):
    """The union of two distances, with a fillet about `blend` wide."""
    h = np.maximum(blend - np.abs(a - b), 0) / blend
    return np.minimum(a, b) - h * h * blend / 4


@dataclass
class Stroke:
    """One step of a sculpture."""

    kind: str  # add, carve, coat or paint
    shape: Shape
    colour: object
    size: float  # fillet, cloth thickness or softness of the brush
    frame: np.ndarray
    bone: str
    glow: float = 0
    opacity: float = 1

    def bounds(self, margin):
        """The corners of the box round the stroke, in figure space."""
        corners = np.array(list(itertools.product(
            *zip(self.shape.low, self.shape.high))))
        corners = corners @ self.frame[:3, :3].T + self.frame[:3, 3]
        return corners.min(axis=0) - margin, corners.max(axis=0) + margin

    def local(self, points):
        """Figure-space points in the stroke's own frame."""
        inverse = np.linalg.inv(self.frame).astype(np.float32)
        return points @ inverse[:3, :3].T + inverse[:3, 3]

    def distance(self, points):
        """Metres from figure-space points to the stroke's shape."""
        scale = np.linalg.norm(self.frame[:3, 0])
        return self.shape.distance(self.local(points)) * scale

    def apply(self, points, before):
        """The distances after this stroke, and how much it colours each."""
        own = self.distance(points)
        if self.kind == "add":
            return (smooth_min(before, own, self.size),
                    ramp(before - own, -0.0015, 0.0015))
        if self.kind == "carve":
            return (-smooth_min(-before, own, self.size),
                    ramp(-own - before, -0.6 * self.size - 0.001, 0))
        if self.kind == "coat":
            folds = 1 + 0.8 * noise(points, (22, 34, 22))
            cloth = self.size * folds * ramp(own, 0.004, -0.004)
            return before - cloth, ramp(own, 0.004, 0.001)
        return before, ramp(own, self.size, -self.size) * self.opacity


class Pen:
    """Makes strokes on a part in one frame, or in a mirrored pair."""

    def __init__(self, part, frames, bone):
        self.part, self.frames, self.bone = part, frames, bone

    @property
    def pair(self):
        """A pen that repeats every stroke on the other side."""
        return Pen(self.part, [self.frames[0], self.frames[0] @ MIRROR],
                   self.bone)

    def moving_with(self, bone):
        """A pen in the same frame whose clay follows another bone."""
        return Pen(self.part, self.frames, bone)

    def _stroke(self, kind, shape, colour, size, **more):
        self.part.strokes += [
            Stroke(kind, shape, colour, size, frame, self.bone, **more)
            for frame in self.frames]

    def add(self, shape, colour, blend=0.02, glow=0):
        """Presses a lump on."""
        self._stroke("add", shape, colour, blend, glow=glow)

    def carve(self, shape, colour, blend=0.008, glow=0):
        """Scoops a hollow out and colours it."""
        self._stroke("carve", shape, colour, blend, glow=glow)

    def coat(self, region, colour, thickness=0.008):
        """Lays wrinkled cloth over what is inside the region so far."""
        self._stroke("coat", region, colour, thickness)

    def paint(self, region, colour, soft=0.0012, opacity=1, glow=0):
        """Colours what is inside the region so far."""
        self._stroke("paint", region, colour, soft, glow=glow, opacity=opacity)


class Part:
    """One closed surface: a body, a head, a limb or a thing carried."""

    def __init__(self, name, skeleton, triangles, cell=0.007, texels=1.0,
                 carried_by=None):
        self.name, self.skeleton, self.triangles = name, skeleton, triangles
        self.cell = cell  # metres between samples of the field
        self.texels = texels  # relative sharpness in the atlas
        self.carried_by = carried_by  # the bone of a rigid part
        self.strokes = []
        self.origin = self.field = None

    def on(self, bone, scale=1.0, offset=(0, 0, 0)):
        """A pen in a bone's frame; on limbs, +x points away from the body."""
        local = np.diag([scale, scale, scale, 1.0])
        local[:3, 3] = offset
        if bone.endswith("_r"):
            local = MIRROR @ local
        return Pen(self, [self.skeleton.rest[bone] @ local], bone)

    def sample(self):
        """Fills `field`, the distances on a grid that starts at `origin`."""
        boxes = np.array([s.bounds(0.045) for s in self.strokes
                          if s.kind == "add"])
        self.origin = boxes[:, 0].min(axis=0)
        size = ((boxes[:, 1].max(axis=0) - self.origin) / self.cell + 1)
        self.field = np.full(size.astype(int), REACH, np.float32)
        for stroke in self.strokes:
            if stroke.kind != "paint":
                self._press(stroke)

    def _press(self, stroke):
        margin = 0.03 + stroke.size
        low, high = (np.clip((corner - self.origin) / self.cell, 0,
                             self.field.shape).astype(int)
                     for corner in stroke.bounds(margin))
        block = self.field[tuple(map(slice, low, high))]
        limit = REACH + 1 if stroke.kind == "add" else 0.05
        cells = np.nonzero(block < limit)
        points = (np.stack(cells, axis=1) + low) * self.cell + self.origin
        block[cells] = stroke.apply(points.astype(np.float32), block[cells])[0]

    def distance(self, points):
        """Metres to the surface, read from the sampled field."""
        return ndimage.map_coordinates(
            self.field, ((points - self.origin) / self.cell).T, order=1,
            cval=REACH)

    def normals(self, points):
        """The sculpture's own normals near the given points."""
        slope = np.stack([self.distance(points + step)
                          - self.distance(points - step)
                          for step in np.eye(3) * self.cell * 0.7], axis=1)
        return slope / (np.linalg.norm(slope, axis=1, keepdims=True) + 1e-9)

    def colours(self, points):
        """The colour and the strength of glow at points of the surface."""
        distance = np.full(len(points), REACH)
        rgba = np.zeros((len(points), 4))
        for stroke in self.strokes:
            low, high = stroke.bounds(0.03 + stroke.size)
            near = np.nonzero(((points > low) & (points < high)).all(1))[0]
            distance[near], cover = stroke.apply(points[near], distance[near])
            near, cover = near[cover > 0], cover[cover > 0, None]
            rgb = colours(stroke.colour, stroke.local(points[near]))
            fresh = np.column_stack([rgb, np.full(len(near), stroke.glow)])
            rgba[near] += (fresh - rgba[near]) * cover
        return rgba[:, :3], rgba[:, 3]

    def weights(self, points):
        """Each point's share in every bone: the nearest lumps hold it."""
        names = self.skeleton.names
        nearest = np.full((len(points), len(names)), 9.0)
        for stroke in self.strokes:
            if stroke.kind == "add":
                column = nearest[:, names.index(stroke.bone)]
                np.minimum(column, stroke.distance(points), out=column)
        nearest -= nearest.min(axis=1, keepdims=True)
        shares = np.exp(-nearest / (2 * self.cell))
        return shares / shares.sum(axis=1, keepdims=True)
