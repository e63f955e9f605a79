"""Mends the glTF exporter of Blender 3.4, which scrambles corner colours.

It looks up a face corner's colour by its vertex's number instead of its own.
"""

import bpy
import numpy as np


def _read_colours(creator, attribute):
    layers = creator.blender_mesh.color_attributes
    layer = layers[layers.render_color_index]
    colours = np.empty((len(layer.data), 4), dtype=np.float32)
    layer.data.foreach_get("color", colours.ravel())
    if layer.domain == "POINT":
        colours = colours[creator.dots["vertex_index"]]
    for channel in range(4):
        name = f"{attribute['gltf_attribute_name']}{channel}"
        creator.dots[name] = colours[:, channel]


def install():
    """Replace the faulty step; other versions of Blender are left alone."""
    if bpy.app.version[:2] != (3, 4):
        return
    from io_scene_gltf2.blender.exp import (
        gltf2_blender_gather_primitives_extract as extract)
    extract.PrimitiveCreator._PrimitiveCreator__get_color_attribute = (
        _read_colours)
