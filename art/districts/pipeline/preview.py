"""Renders a district with the game's colour formula, on one contact sheet."""

import math
import tempfile
from pathlib import Path

import bpy
import numpy as np
from PIL import Image

from districts.kit.canvas import rgb
from districts.pipeline import stage
from districts.pipeline.lightmap import UNLIT

SIZE = (660, 372)
COLUMNS = 3


class Shader:
    """A node tree being wired."""

    def __init__(self, tree):
        self.tree = tree
        tree.nodes.clear()

    def node(self, kind, *inputs, **settings):
        """Adds a node fed by sockets or constants; gives its outputs."""
        node = self.tree.nodes.new('ShaderNode' + kind)
        for name, value in settings.items():
            setattr(node, name, value)
        for socket, value in zip(node.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, socket)
            else:
                socket.default_value = value
        return node.outputs

    def texture(self, path, layer):
        """Samples an image's display values."""
        return self.node('TexImage', self.node('UVMap', uv_map=layer)[0],
                         image=_load(path))

    def times(self, first, second):
        """Multiplies two colours."""
        return self.node('VectorMath', first, second, operation='MULTIPLY')[0]


def _load(path):
    image = bpy.data.images.load(str(path), check_existing=True)
    image.colorspace_settings.name = 'Non-Color'
    return image


def _material(kind, texture, lightmap, mood):
    material = bpy.data.materials.new(kind)
    material.use_nodes = True
    shader = Shader(material.node_tree)
    colour, alpha = shader.texture(texture, 'base')
    colour = shader.times(
        colour, shader.node('Attribute', attribute_name='tint')[0])
    if kind not in UNLIT:
        light = shader.times(shader.texture(lightmap, 'light')[0], (2, 2, 2))
        colour = shader.times(colour, light)
    fog = shader.node('MapRange', shader.node('CameraData')[2],
                      mood.fog_start, mood.fog_end)[0]
    colour = shader.node('MixRGB', fog, colour, (*rgb(mood.fog), 1))[0]
    if kind not in ('cutout', 'halo'):
        alpha = shader.node('Math', 1, shader.node('NewGeometry')[6],
                            operation='SUBTRACT')[0]
    shader.node('OutputMaterial', shader.node(
        'MixShader', alpha, shader.node('BsdfTransparent')[0],
        shader.node('Emission', colour)[0])[0])
    return material


def _set_stage(scene, scenery, folder, scratch):
    blender = stage.reset(3)
    blender.cycles.max_bounces = 0
    blender.cycles.transparent_max_bounces = 24
    blender.cycles.filter_width = 1
    blender.view_settings.view_transform = 'Raw'
    blender.render.resolution_x, blender.render.resolution_y = SIZE
    blender.render.use_persistent_data = True
    world = Shader(blender.world.node_tree)
    turned = world.node('Mapping', world.node('TexCoord')[0], (0, 0, 0),
                        (0, 0, math.pi / 2))[0]
    world.node('OutputWorld', world.node('Background', world.node(
        'TexEnvironment', turned, image=_load(folder / 'sky.png'))[0])[0])
    blender.world.cycles.sampling_method = 'NONE'
    for name, image in scenery.images.items():
        image.save(scratch / f'{name}.tga')
    for batch in scenery.batches:
        material = _material(batch.kind, scratch / f'{batch.material}.tga',
                             folder / 'lightmap0.jpg', scene.mood)
        mesh = stage.add_mesh(
            batch.points, batch.triangles.tolist(), material,
            {'base': batch.base * (1, -1), 'light': batch.light * (1, -1)})
        tints = mesh.data.attributes.new('tint', 'FLOAT_VECTOR', 'POINT')
        tints.data.foreach_set('vector', batch.tints.ravel())
    return blender


def render_views(scene, scenery, folder, views):
    """A sheet of views, each (x, y, z, yaw, pitch) in game space."""
    sheet = Image.new('RGB', np.multiply(
        SIZE, (COLUMNS, math.ceil(len(views) / COLUMNS))).tolist())
    with tempfile.TemporaryDirectory() as scratch:
        blender = _set_stage(scene, scenery, folder, Path(scratch))
        camera = blender.camera = stage.add(bpy.data.cameras.new('eye'))
        camera.data.sensor_fit = 'VERTICAL'
        camera.data.angle_y, camera.data.clip_end = math.radians(55), 100
        blender.render.filepath = f'{scratch}/view.png'
        for index, (*position, yaw, pitch) in enumerate(views):
            camera.location = stage.to_blender(position)
            camera.rotation_euler = np.radians([90 - pitch, 0, 180 - yaw])
            bpy.ops.render.render(write_still=True)
            sheet.paste(Image.open(blender.render.filepath),
                        (index % COLUMNS * SIZE[0],
                         index // COLUMNS * SIZE[1]))
    return sheet
