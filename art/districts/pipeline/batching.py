"""Turns a scene's faces into textured chunks that the game can cull."""

import math
from collections import defaultdict
from dataclasses import dataclass

import numpy as np

from districts.kit.canvas import rgb
from districts.kit.scene import pairs
from districts.pipeline.packing import Atlas

# The side of a chunk in metres. Light materials take big chunks: few draws.
CHUNK = {'solid': 22, 'glow': 66, 'cutout': 66, 'halo': 400, 'floor': 400}
OUTSKIRTS = 66  # metres from the middle, beyond which chunks are not divided


@dataclass
class Batch:
    """One mesh with one material."""

    kind: str  # a paint's material
    material: str
    points: np.ndarray
    base: np.ndarray
    light: np.ndarray
    tints: np.ndarray
    triangles: np.ndarray


def _clip(polygon, axis, limit, side):
    """The part of a polygon on one side of a line."""
    kept = []
    for a, b in pairs(polygon):
        here, there = (a[axis] - limit) * side, (b[axis] - limit) * side
        if here >= -1e-4:
            kept.append(a)
        if min(here, there) < -1e-4 and max(here, there) > 1e-4:
            kept.append(a + (b - a) * here / (here - there))
    return kept


def _tiles(face):
    """Cuts a face where its picture repeats, as an atlas cannot wrap.

    Yields rows of x, y, z, spot on the face, spot on the picture.
    """
    tile = face.paint.picture.tile
    repeats = face.size / tile if tile else np.ones(2)
    if face.detail < 1:
        repeats = np.minimum(repeats, 1)
    repeats = np.where(repeats > 0.75, np.round(repeats), repeats)
    pieces = [np.hstack([face.points, face.spots, face.spots * repeats])]
    for axis, count in zip((5, 6), repeats):
        if count > 1:
            pieces = [cut for piece in pieces
                      for cut in _strips(piece, axis, int(count))]
    return pieces


def _strips(piece, axis, count):
    for index in range(count):
        cut = _clip(list(piece), axis, index, 1)
        cut = cut and _clip(cut, axis, index + 1, -1)
        if len(cut) > 2:
            strip = np.array(cut)
            strip[:, axis] -= index
            yield strip


def _chunk(face):
    side = CHUNK[face.paint.material]
    if side > 4 * OUTSKIRTS:
        return 0, 0
    middle = np.mean(face.points, 0)[::2]
    if abs(middle).max() > OUTSKIRTS and side < OUTSKIRTS:
        return 9, int(math.atan2(*middle) // (math.tau / 12))
    return tuple(np.clip(middle, -OUTSKIRTS, OUTSKIRTS - 1) // side)


def _tints(face, points):
    """The paint's tint, grimier towards the foot of what stands up."""
    grime = np.ones(len(points))
    if face.paint.material == 'solid':
        grime = np.interp(points[:, 1], (0, 2.5), (0.84, 1))
    return rgb(face.paint.tint) * grime[:, None]


class Scenery:
    """A scene's batches, and the image of each of their materials."""

    def __init__(self, scene, lightmap):
        self._lightmap = lightmap
        self._atlases, self.images = {}, {}
        for kinds, width in ((('solid', 'glow'), 2048), (('cutout',), 1024)):
            atlas = Atlas([face.paint.picture for face in scene.faces
                           if face.paint.material in kinds], width)
            for kind in kinds:
                self._atlases[kind], self.images[kind] = atlas, atlas.image
        groups = defaultdict(list)
        for face in scene.faces:
            groups[self._material(face.paint), _chunk(face)].append(face)
        self.batches = [self._batch(key[0], groups[key])
                        for key in sorted(groups)]

    def _material(self, paint):
        if paint.material in self._atlases:
            return paint.material
        name = paint.picture.painter.__name__
        if name not in self.images:
            self.images[name] = paint.picture.render()
        return name

    def _pieces(self, face):
        """Yields points, spots on the face and texture coordinates."""
        kind, picture = face.paint.material, face.paint.picture
        if kind in self._atlases:
            for piece in _tiles(face):
                yield piece[:, :3], piece[:, 3:5], self._atlases[kind].locate(
                    picture, piece[:, 5:].clip(0, 1))
        else:
            points = np.array(face.points)
            yield points, face.spots, (
                points[:, ::2] / (picture.tile, -picture.tile)
                if picture.tile else face.spots)

    def _batch(self, material, faces):
        columns, triangles, count = [], [], 0
        for face in faces:
            for points, spots, base in self._pieces(face):
                columns.append((points, base,
                                self._lightmap.locate(face, points, spots),
                                _tints(face, points)))
                triangles += [(count, count + i, count + i + 1)
                              for i in range(1, len(points) - 1)]
                count += len(points)
        return Batch(faces[0].paint.material, material,
                     *map(np.concatenate, zip(*columns)), np.array(triangles))

    def heaviest_view(self, places, far=100, half_width=45):
        """The most triangles and draws in view from any of the places."""
        boxes = np.array([
            [(x, z) for x in np.linspace(low[0], high[0], 9)
             for z in np.linspace(low[2], high[2], 9)]
            for low, high in ((b.points.min(0), b.points.max(0))
                              for b in self.batches)])
        sizes = np.array([len(batch.triangles) for batch in self.batches])
        views = []
        for x, _, z in places:
            for yaw in np.radians(range(0, 360, 15)):
                ahead = (boxes - (x, z)) @ (np.sin(yaw), np.cos(yaw))
                aside = (boxes - (x, z)) @ (np.cos(yaw), -np.sin(yaw))
                edge = ahead * math.tan(math.radians(half_width))
                seen = ((ahead < far) & (abs(aside) < edge + 4)).any(1)
                views.append((sizes[seen].sum(), seen.sum()))
        return np.max(views, 0)
