"""Named clips that move plain nodes, exported from NLA tracks."""

from collections import namedtuple

import bpy

from common.space import blender_matrix, place

Key = namedtuple("Key", "time move turn scale",
                 defaults=((0, 0, 0), (0, 0, 0), 1))
Key.__doc__ = """A pose at `time` seconds, in the node's own resting space."""


def add(name, tracks, interpolation="BEZIER"):
    """Add a clip; `tracks` maps each node to its list of `Key`s.

    Successive keys must turn by less than 180 degrees.
    """
    for node, keys in tracks.items():
        rest = node.matrix_basis.copy()
        animation = node.animation_data or node.animation_data_create()
        action = bpy.data.actions.new(f"{name}.{node.name}")
        animation.action = action
        _insert(node, rest, keys)
        for curve in action.fcurves:
            for point in curve.keyframe_points:
                point.interpolation = interpolation
        animation.action = None
        track = animation.nla_tracks.new()
        track.name = name
        track.strips.new(name, 0, action)
        animation.use_nla = False  # the scene stays in its resting pose
        node.matrix_basis = rest


def show(name, time):
    """Pose the scene as at `time` seconds into a clip, for a preview."""
    scene = bpy.context.scene
    for node in scene.objects:
        if node.animation_data and name in node.animation_data.nla_tracks:
            track = node.animation_data.nla_tracks[name]
            node.animation_data.action = track.strips[0].action
    scene.frame_set(round(time * scene.render.fps))


def _insert(node, rest, keys):
    previous = node.rotation_quaternion.copy()
    for key in keys:
        node.matrix_basis = rest @ blender_matrix(
            place(key.move, key.turn, key.scale))
        node.rotation_quaternion.make_compatible(previous)
        previous = node.rotation_quaternion.copy()
        frame = round(key.time * bpy.context.scene.render.fps)
        for channel in ("location", "rotation_quaternion", "scale"):
            node.keyframe_insert(channel, frame=frame)
