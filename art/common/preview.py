"""Pictures of vertex-coloured models, lit the way the game lights them."""

from math import radians

import bpy
from mathutils import Vector

from common import scene
from common.space import to_blender

SKY, GROUND = (0.62, 0.66, 0.8), (0.3, 0.26, 0.28)
SUN = (0.85, 0.78, 0.66)


def render(path, eye, target, size=(480, 360), fov=30, span=None, samples=6,
           sun=(-0.45, 0.8, -0.4)):
    """Save a PNG with a clear background, seen from `eye` (game space).

    `fov` is vertical, in degrees; `span`, the picture's height in metres,
    makes the view orthographic instead. `sun` points towards the light.
    """
    stage = bpy.context.scene
    stage.camera = _camera(eye, target, fov, span)
    stage.render.engine = "CYCLES"
    stage.cycles.samples = samples
    stage.cycles.use_denoising = False
    stage.cycles.filter_width = 1.1
    stage.render.film_transparent = True
    stage.render.resolution_x, stage.render.resolution_y = size
    stage.render.dither_intensity = 0
    stage.view_settings.view_transform = "Standard"
    stage.render.filepath = str(path)
    lit = _game_light(to_blender(sun).normalized())
    slots = [(slot, slot.material) for item in scene.meshes()
             for slot in item.material_slots
             if "Principled BSDF" in slot.material.node_tree.nodes]
    for slot, _ in slots:
        slot.material = lit
    bpy.ops.render.render(write_still=True)
    for slot, original in slots:
        slot.material = original
    bpy.data.objects.remove(stage.camera)


def bounds():
    """Return the lowest and highest game-space corner of what is visible."""
    points = [item.matrix_world @ vertex.co
              for item in scene.meshes() for vertex in item.data.vertices]
    axes = list(zip(*((-p.x, p.z, -p.y) for p in points)))
    return Vector(map(min, axes)), Vector(map(max, axes))


def render_whole(path, direction=(0.6, 0.45, 1), **options):
    """Render everything visible from a direction, filling the picture."""
    low, high = bounds()
    centre = (low + high) / 2
    eye = centre + Vector(direction).normalized() * (high - low).length * 1.8
    render(path, eye, centre, **{"sun": (0.2, 0.8, 0.6), **options})


def _camera(eye, target, fov, span):
    lens = bpy.data.cameras.new("Preview")
    lens.sensor_fit = "VERTICAL"
    lens.angle_y = radians(fov)
    lens.clip_start = 0.02
    if span:
        lens.type, lens.ortho_scale = "ORTHO", span
    camera = scene.node("Preview", at=eye, data=lens)
    ahead = to_blender(target) - to_blender(eye)
    camera.rotation_quaternion = ahead.to_track_quat("-Z", "Y")
    return camera


def _game_light(sun):
    """Return a noiseless material: vertex colour x (ambient + one light)."""
    result = bpy.data.materials.new("Preview")
    result.use_nodes = True
    result.cycles.use_transparent_shadow = False
    nodes, links = result.node_tree.nodes, result.node_tree.links

    def maths(operation, *inputs):
        step = nodes.new("ShaderNodeVectorMath")
        step.operation = operation
        for socket, value in zip(step.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                links.new(value, socket)
            else:
                socket.default_value = value
        return step.outputs[operation == "DOT_PRODUCT"]

    normal = nodes.new("ShaderNodeNewGeometry").outputs["Normal"]
    sky, ground = Vector(SKY), Vector(GROUND)
    ambient = maths("MULTIPLY_ADD", maths("DOT_PRODUCT", normal, (0, 0, 1)),
                    (sky - ground) / 2, (sky + ground) / 2)
    facing = maths("MAXIMUM", maths("DOT_PRODUCT", normal, sun), (0, 0, 0))
    light = maths("MULTIPLY_ADD", facing, SUN, ambient)
    paint = nodes.new("ShaderNodeVertexColor").outputs["Color"]
    links.new(maths("MULTIPLY", paint, light),
              nodes["Material Output"].inputs["Surface"])
    return result
