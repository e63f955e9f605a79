"""Turns sculpted parts into light, unwrapped and skinned triangle meshes."""

import math
from dataclasses import dataclass

import bpy
import numpy as np
from scipy import ndimage


@dataclass
class Mesh:
    """A part's game mesh, in figure space."""

    part: object
    points: np.ndarray
    normals: np.ndarray
    triangles: np.ndarray
    weights: np.ndarray  # a row a point, a column a bone
    uvs: np.ndarray = None  # (triangle, corner, 2), v downward


def surface_net(part):
    """The dense quad mesh of a part's field: a vertex in each cut cell."""
    inside = part.field < 0
    quads = []
    for axis, step in enumerate(np.eye(3, dtype=int)):
        cut = np.argwhere(np.diff(inside, axis=axis))
        u, v = np.roll(step, 1), np.roll(step, 2)
        cells = np.stack([cut - u - v, cut - v, cut, cut - u], axis=1)
        entering = ~inside[tuple(cut.T)]
        cells[entering] = cells[entering, ::-1]
        quads.append(cells)
    flat = np.ravel_multi_index(np.concatenate(quads).reshape(-1, 3).T,
                                inside.shape, mode="clip")
    used, corners = np.unique(flat, return_inverse=True)
    points = np.stack(np.unravel_index(used, inside.shape), axis=1) + 0.5
    points = settle(part, points * part.cell + part.origin, part.cell * 0.6)
    return points, corners.reshape(-1, 4)


def settle(part, points, limit):
    """Moves points on to the sculpted surface, by at most `limit` a step."""
    for _ in range(2):
        gap = np.clip(part.distance(points), -limit, limit)
        points = points - part.normals(points) * gap[:, None]
    return points


def _link(points, faces):
    data = bpy.data.meshes.new("scratch")
    data.from_pydata(points.tolist(), [], faces.tolist())
    thing = bpy.data.objects.new("scratch", data)
    bpy.context.collection.objects.link(thing)
    return thing


def _read(items, name, width, dtype=np.float32):
    values = np.empty(len(items) * width, dtype)
    items.foreach_get(name, values)
    return values.reshape(-1, width)


def _relaxed(weights, triangles):
    """Weights averaged a little with those of neighbouring points."""
    total = np.zeros_like(weights)
    np.add.at(total, triangles, weights[triangles].mean(axis=1)[:, None])
    total /= np.maximum(total.sum(axis=1, keepdims=True), 1e-9)
    return 0.4 * weights + 0.6 * total


def simplify(part, detail=1):
    """The part's mesh, within `detail` times its triangle budget."""
    part.sample()
    part.field[ndimage.binary_fill_holes(part.field < 0)
               & (part.field >= 0)] = -part.cell
    points, quads = surface_net(part)
    thing = _link(points, quads)
    collapse = thing.modifiers.new("collapse", "DECIMATE")
    collapse.ratio = detail * part.triangles / (2 * len(quads))
    collapse.use_collapse_triangulate = True
    data = bpy.data.meshes.new_from_object(
        thing.evaluated_get(bpy.context.evaluated_depsgraph_get()))
    bpy.data.objects.remove(thing)
    data.validate()
    data.calc_loop_triangles()
    points = _read(data.vertices, "co", 3)
    triangles = _read(data.loop_triangles, "vertices", 3, np.int32)
    return Mesh(part, points, _read(data.vertices, "normal", 3), triangles,
                _relaxed(part.weights(points), triangles))


def unwrap(meshes):
    """Lays all the meshes out in one atlas, each as sharp as it asks."""
    starts = np.cumsum([0] + [len(mesh.points) for mesh in meshes])
    thing = _link(
        np.concatenate([_smoothed(m) * m.part.texels for m in meshes]),
        np.concatenate([m.triangles + s for m, s in zip(meshes, starts)]))
    bpy.ops.object.select_all(action="DESELECT")  # or they are unwrapped too
    bpy.context.view_layer.objects.active = thing
    thing.select_set(True)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=math.radians(60), island_margin=0.004)
    bpy.ops.object.mode_set(mode="OBJECT")
    uvs = _read(thing.data.uv_layers[0].data, "uv", 2).reshape(-1, 3, 2)
    ends = np.cumsum([len(mesh.triangles) for mesh in meshes])
    for mesh, share in zip(meshes, np.split(uvs, ends[:-1])):
        mesh.uvs = share
    bpy.data.objects.remove(thing)


def _smoothed(mesh):
    """Rounder points, which unwrap into fewer and larger islands."""
    total = np.zeros((len(mesh.points), 4))
    centres = mesh.points[mesh.triangles].mean(axis=1)
    np.add.at(total, mesh.triangles,
              np.column_stack([centres, np.ones(len(centres))])[:, None])
    return 0.4 * mesh.points + 0.6 * total[:, :3] / total[:, 3:].clip(1)
