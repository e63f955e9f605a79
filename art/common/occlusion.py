"""Soft contact shadow, baked into vertex colours."""

from math import cos, pi, sin, sqrt

import bpy
from mathutils import Vector
from mathutils.bvhtree import BVHTree

GOLDEN_ANGLE = pi * (3 - sqrt(5))


def bake(objects, reach, strength=0.7, rays=24):
    """Darken the corners that `objects` hide from each other.

    Only what lies within `reach` metres casts shadow. Faces whose material
    is named "Glow" stay as they are.
    """
    bpy.context.view_layer.update()
    tree = _tree(objects)
    fan = [_fan_direction(index, rays) for index in range(rays)]
    for item in objects:
        data, matrix = item.data, item.matrix_world
        colours = data.color_attributes[0].data
        shared = {}  # smooth faces agree on a vertex, so that no seam shows
        for face in data.polygons:
            if data.materials[face.material_index].name == "Glow":
                continue
            for corner, index in zip(face.loop_indices, face.vertices):
                vertex = data.vertices[index]
                key = index if face.use_smooth else (index, corner)
                if key not in shared:
                    point, normal = _probe(face, vertex)
                    shared[key] = _hidden(tree, fan, matrix @ point,
                                          matrix.to_3x3() @ normal, reach)
                light = 1 - strength * shared[key]
                *rgb, alpha = colours[corner].color
                colours[corner].color = (*(c * light for c in rgb), alpha)


def _probe(face, vertex):
    """Return where, and facing which way, a face's corner is sampled."""
    if face.use_smooth:
        return vertex.co, vertex.normal
    return vertex.co.lerp(face.center, 0.2), face.normal


def _tree(objects):
    points, faces = [], []
    for item in objects:
        first = len(points)
        points += [item.matrix_world @ v.co for v in item.data.vertices]
        faces += [[first + index for index in face.vertices]
                  for face in item.data.polygons]
    return BVHTree.FromPolygons(points, faces)


def _fan_direction(index, count):
    """Spread directions over the +z hemisphere, densest at the pole."""
    radius, angle = sqrt((index + 0.5) / count), index * GOLDEN_ANGLE
    return Vector((radius * cos(angle), radius * sin(angle),
                   sqrt(1 - radius * radius)))


def _hidden(tree, fan, point, normal, reach):
    """Return the share of the sky that is blocked, 0 to 1."""
    turn = normal.to_track_quat("Z", "Y")
    start = point + normal.normalized() * reach * 0.01
    return sum(tree.ray_cast(start, turn @ ray, reach)[0] is not None
               for ray in fan) / len(fan)
