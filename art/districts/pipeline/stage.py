"""Puts game-space meshes on Blender's stage, for baking and previews."""

import bpy
import numpy as np


def to_blender(points):
    """Game-space points in Blender's axes."""
    return np.asarray(points)[..., [0, 2, 1]] * (-1, -1, 1)


def reset(samples):
    """An empty Cycles scene."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = 'CYCLES'
    scene.cycles.samples = samples
    scene.cycles.use_denoising = False
    scene.world = bpy.data.worlds.new('night')
    scene.world.use_nodes = True
    return scene


def add(data):
    """Links a mesh, light or camera into the scene; gives its object."""
    thing = bpy.data.objects.new(data.name, data)
    bpy.context.scene.collection.objects.link(thing)
    return thing


def add_mesh(points, polygons, material, layers):
    """Adds a mesh; `layers` names texture coordinates, one pair a point."""
    mesh = bpy.data.meshes.new('mesh')
    mesh.from_pydata(to_blender(points).tolist(), [], polygons)
    corners = np.concatenate(polygons)
    for name, coordinates in layers.items():
        mesh.uv_layers.new(name=name).data.foreach_set(
            'uv', coordinates[corners].ravel())
    mesh.materials.append(material)
    return add(mesh)
