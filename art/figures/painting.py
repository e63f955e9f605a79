"""Bakes a figure's colours, with the sculpture's form shaded in, to an atlas.
"""

import numpy as np
from PIL import Image
from scipy import ndimage

from figures.meshing import settle
from figures.shapes import noise, ramp

KEY_LIGHT = np.array([0.15, 0.85, 0.5])
SHADOW = np.array([0.30, 0.22, 0.36])  # what full occlusion leaves of a colour


def _texels(mesh, size):
    """The pixels a mesh covers, with their positions and smooth normals."""
    pixels, values = [], []
    attributes = np.hstack([mesh.points, mesh.normals])
    for corners, uv in zip(mesh.triangles, mesh.uvs * size - 0.5):
        basis = np.column_stack([uv, np.ones(3)])
        if abs(np.linalg.det(basis)) < 1e-4:
            continue
        low = np.floor(uv.min(axis=0)).astype(int).clip(0)
        high = (np.ceil(uv.max(axis=0)).astype(int) + 1).clip(0, size)
        grid = np.mgrid[low[0]:high[0], low[1]:high[1]].reshape(2, -1).T
        inverse = np.linalg.inv(basis)
        shares = grid @ inverse[:2] + inverse[2]
        slack = 0.6 * np.linalg.norm(inverse[:2], axis=0)  # of a pixel
        covered = (shares > -slack).all(axis=1)
        pixels.append(grid[covered])
        values.append(shares[covered] @ attributes[corners])
    values = np.concatenate(values)
    return np.concatenate(pixels), values[:, :3], values[:, 3:]


def _openness(part, neighbours, points, normals):
    """1 in the open, toward 0 in creases and under overhangs."""
    hidden = np.zeros(len(points))
    for reach, share in ((0.008, 0.35), (0.02, 0.45), (0.04, 0.5)):
        probes = points + (normals + (0, 0.25, 0)) * reach
        gap = part.distance(probes)
        if reach > 0.03:
            for other in neighbours:
                gap = np.minimum(gap, np.abs(other.distance(probes)))
        hidden += share * np.clip(0.9 - gap / reach, 0, 1)
    return np.clip(1 - 1.15 * hidden, 0, 1)


def _shade(part, neighbours, points, smooth_normals):
    """The lit colour and the glow of points on a part's game mesh."""
    points = settle(part, points, 0.012)
    normals = part.normals(points)
    colour, glow = part.colours(points)
    relief = (normals - smooth_normals) @ KEY_LIGHT
    light = 0.96 + 0.13 * normals[:, 1] + 0.3 * relief.clip(-0.8, 0.6)
    light += 0.045 * noise(points, 45) + 0.035 * noise(points, 150)
    light *= 0.8 + 0.2 * ramp(points[:, 1], 0, 0.7)
    light *= 1 - 0.14 * ramp(noise(points, (19, 9, 19)), 0.1, 0.7)  # grime
    openness = _openness(part, neighbours, points, normals)[:, None]
    lit = colour * light[:, None] * (SHADOW + (1 - SHADOW) * openness)
    glow = glow[:, None]
    return np.hstack([lit * (1 - 0.75 * glow ** 2), colour * glow])


def bake(meshes, size):
    """The base colour and emissive pictures of unwrapped meshes."""
    atlas = np.zeros((size, size, 6))
    empty = np.ones((size, size), bool)
    worn = [mesh.part for mesh in meshes if not mesh.part.carried_by]
    for mesh in meshes:
        pixels, points, normals = _texels(mesh, size)
        neighbours = [] if mesh.part.carried_by else [
            part for part in worn if part is not mesh.part]
        where = pixels[:, 1], pixels[:, 0]
        atlas[where] = _shade(mesh.part, neighbours, points, normals)
        empty[where] = False
    nearest = ndimage.distance_transform_edt(
        empty, return_distances=False, return_indices=True)
    atlas = (atlas[tuple(nearest)].clip(0, 1) * 255).astype(np.uint8)
    return Image.fromarray(atlas[..., :3]), Image.fromarray(atlas[..., 3:])
