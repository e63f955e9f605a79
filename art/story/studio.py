"""A film set in Blender: a camera, a district, posed models and lights.

Models and lights are placed as the camera sees them: so many metres to its
right and ahead of it, turned so many degrees from facing it.
"""

import math
import re

import bpy
import numpy as np
from mathutils import Vector

from common import scene
from common.colour import linear
from common.project import ASSETS
from common.space import blender_matrix, place, to_blender

np.bool = bool  # Blender 3.4's glTF importer still uses the old alias
SPARE_PARTS = ("helmet", "pig_head", "second_head")
AMBIENT = (0.22, 0.19, 0.28)


def _node(tree, kind, *inputs, **settings):
    """Adds a shader node fed by sockets or constants; gives its outputs."""
    node = tree.nodes.new(f"ShaderNode{kind}")
    for name, value in settings.items():
        setattr(node, name, value)
    for socket, value in zip(node.inputs, inputs):
        if isinstance(value, bpy.types.NodeSocket):
            tree.links.new(value, socket)
        elif value is not None:
            socket.default_value = value
    return node.outputs


def _times(tree, first, second):
    return _node(tree, "VectorMath", first, second, operation="MULTIPLY")[0]


def _output(tree, shader):
    output, = (n for n in tree.nodes if n.type == "OUTPUT_MATERIAL")
    tree.links.new(shader, output.inputs["Surface"])


def _load(path):
    """Imports a model; gives its objects and their materials."""
    bpy.ops.import_scene.gltf(filepath=str(path))
    objects = list(bpy.context.selected_objects)
    materials = {slot.material for o in objects for slot in o.material_slots}
    for material in materials:
        material.cycles.sample_as_light = False
    for item in objects:
        item.visible_diffuse = item.visible_glossy = False
    return objects, materials


def _add_ambient(material):
    tree = material.node_tree
    surface = tree.nodes.get("Principled BSDF")
    if surface and surface.inputs["Base Color"].links:
        surface.inputs["Roughness"].default_value = 0.55
        surface.inputs["Specular"].default_value = 0.15
        colour = surface.inputs["Base Color"].links[0].from_socket
        ambient = _node(tree, "Emission", _times(tree, colour, AMBIENT))[0]
        _output(tree, _node(tree, "AddShader", surface.outputs[0], ambient)[0])


def _pose(objects, clip, time):
    """Holds a figure at a normalized time of one of its clips."""
    rig, = (item for item in objects if item.type == "ARMATURE")
    action = rig.animation_data.nla_tracks[clip].strips[0].action
    rig.animation_data_clear()
    for curve in action.fcurves:
        values = rig.path_resolve(curve.data_path)
        values[
            curve.array_index] = curve.evaluate(action.frame_range[1] * time)


def _light_district(material, lightmap, fog, exposure):
    """The game's look: texture by lightmap in fog, plus contact shadow."""
    tree = material.node_tree
    picture, = (n for n in tree.nodes if n.type == "TEX_IMAGE")
    colour = _times(tree, picture.outputs[0], _node(tree, "VertexColor")[0])
    if "Principled BSDF" in tree.nodes:
        coordinates = _node(tree, "UVMap", uv_map="UVMap.001")[0]
        light = _node(tree, "TexImage", coordinates, image=lightmap)[0]
        shadow = _node(tree, "AmbientOcclusion", None, 0.9, samples=1)[1]
        colour = _times(tree, _times(tree, colour, light),
                        _times(tree, shadow, (2 ** 2.2 * exposure,) * 3))
    depth = _node(tree, "MapRange", _node(tree, "CameraData")[2], 15, 150)[0]
    depth = _node(tree, "Math", depth, 1.5, operation="POWER")[0]
    colour = _node(tree, "MixRGB", depth, colour, (*fog, 1))[0]
    shader = _node(tree, "Emission", colour)[0]
    if material.blend_method != "OPAQUE":
        shader = _node(tree, "MixShader", picture.outputs[1],
                       _node(tree, "BsdfTransparent")[0], shader)[0]
    _output(tree, shader)


class Studio:
    """One picture in the making; `eye` and `yaw` are in game space."""

    def __init__(self, eye, yaw, pitch=0, roll=0, fov=40, focus=None):
        scene.reset()
        self.stage = bpy.context.scene
        self.floor = place((eye[0], 0, eye[2]), (0, yaw, 0))
        lens = bpy.data.cameras.new("camera")
        lens.sensor_fit, lens.angle_y = "VERTICAL", math.radians(fov)
        if focus:
            lens.dof.use_dof, lens.dof.focus_distance = True, focus
            lens.dof.aperture_fstop = 2
        self.stage.camera = scene.node("camera", data=lens)
        self.stage.camera.location = to_blender(eye)
        self.stage.camera.rotation_quaternion = (
            blender_matrix(place((0, 0, 0), (pitch, yaw,
                                             roll))).to_quaternion()
            @ Vector((0, 1, 0)).to_track_quat("Z", "Y"))

    def district(self, name, exposure=0.8):
        """Stands the set in a district, under its sky."""
        folder = ASSETS / "districts" / name
        fog = re.search(r"fog: .*?(#\w{6})",
                        (folder / "district.yaml").read_text())[1]
        lightmap = bpy.data.images.load(str(folder / "lightmap0.jpg"))
        objects, materials = _load(folder / "scenery.glb")
        for item in objects:
            item.visible_shadow = False
        for material in materials:
            _light_district(material, lightmap, linear(fog), exposure)
        world = self.stage.world = bpy.data.worlds.new("night")
        world.use_nodes, world.cycles.sampling_method = True, "NONE"
        world.cycles_visibility.diffuse = False
        world.cycles_visibility.glossy = False
        tree = world.node_tree
        turned = _node(tree, "Mapping", _node(tree, "TexCoord")[0], None,
                       (0, 0, math.pi / 2))[0]
        sky = _node(tree, "TexEnvironment", turned,
                    image=bpy.data.images.load(str(folder / "sky.png")))
        tree.links.new(sky[0], tree.nodes["Background"].inputs[0])

    def model(self, path, right=0, ahead=0, facing=0, up=0, clip=None, time=0,
              tilt=(0, 0), only=""):
        """Places a model, or `only` one mesh; `facing` turns it leftward."""
        objects, materials = _load(path)
        for material in materials:
            _add_ambient(material)
        if clip:
            _pose(objects, clip, time)
        mark = scene.node("mark")
        mark.matrix_basis = blender_matrix(self.floor @ place(
            (right, up, ahead), (tilt[0], 180 + facing, tilt[1])))
        for item in objects:
            item.hide_render = (item.name.startswith(SPARE_PARTS)
                                or not item.name.startswith(only))
            item.parent = item.parent or mark

    def lights(self, key="#ffd9a8", left="#58c8ff", right="#ff5a8c",
               key_from=(-0.55, 0.45, -0.7)):
        """A key light from the front and a coloured rim from either side."""
        for colour, strength, toward in ((key, 4.4, key_from),
                                         (left, 7, (-0.75, 0.3, 0.7)),
                                         (right, 7, (0.75, 0.3, 0.7))):
            lamp = bpy.data.lights.new("sun", "SUN")
            lamp.color, lamp.energy = linear(colour), strength
            lamp.angle = 0.15
            direction = to_blender(self.floor.to_3x3() @ Vector(toward))
            scene.node("sun", data=lamp).rotation_quaternion = (
                direction.to_track_quat("Z", "Y"))

    def shoot(self, path, size, samples=72):
        """Renders a PNG, clear wherever there is no district or sky."""
        stage = self.stage
        stage.render.engine = "CYCLES"
        stage.cycles.samples, stage.cycles.use_denoising = samples, False
        stage.cycles.max_bounces, stage.cycles.filter_width = 0, 1.2
        stage.cycles.transparent_max_bounces = 24
        stage.render.film_transparent = stage.world is None
        stage.render.resolution_x, stage.render.resolution_y = size
        stage.render.dither_intensity = 0
        stage.view_settings.view_transform = "Standard"
        stage.render.filepath = str(path)
        bpy.ops.render.render(write_still=True)
