"""Bakes a district's light.

Every face gets a rectangular chart, and the whole floor shares one. Cycles
measures how much of the sky and of the moon each texel sees. The lamps are
too many for it to sample without noise, so each is traced with one ray a
texel. The three are then coloured by the district's mood.
"""

import bpy
import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree
from PIL import Image
from scipy.spatial import cKDTree

from districts.kit.canvas import noise, rgb
from districts.kit.scene import Face
from districts.pipeline import stage
from districts.pipeline.packing import pack

WIDTH = 1536  # texels
DENSITY = 3.2  # texels a metre
FLOOR_REACH = 96  # metres from the middle that the floor's chart covers
SAMPLES = 24
UNLIT = ('glow', 'halo')
DARKEST = 0.52  # share of the sky's light that reaches the deepest corner


class Lightmap:
    """The layout of a scene's charts, and their baking."""

    def __init__(self, scene):
        self.scene = scene
        corners = [Vector((x * FLOOR_REACH, 0, z * FLOOR_REACH))
                   for x, z in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        self.floor = Face(corners, None, 1.2)
        self.faces = [self.floor] + [
            face for face in scene.faces
            if not face.on_floor and face.paint.material not in UNLIT]
        sizes = [np.clip(np.ceil(face.size * DENSITY * face.detail), 2, 760)
                 .astype(int) for face in self.faces]
        corners, height = pack([size + 2 for size in sizes], WIDTH)
        self.shape = (height, WIDTH)
        for face, corner, size in zip(self.faces, corners, sizes):
            face.chart = np.array([*np.add(corner, 1), *size])

    def locate(self, face, points, spots):
        """The lightmap coordinates of points of a face."""
        if face.on_floor:
            face = self.floor
            spots = np.clip(points[:, ::2] / FLOOR_REACH / 2 + 0.5, 0, 1)
        if face.chart is None:
            return np.zeros_like(spots)
        texels = face.chart[:2] + 0.5 + spots * (face.chart[2:] - 1)
        return texels / self.shape[::-1]

    def bake(self):
        """The finished image, in which one half is neutral."""
        owner, position, normal = self._survey()
        sky, moon = np.moveaxis(self._bake_sky_and_moon(), 2, 0)
        lit = sky > 0.004  # on a face, and not buried in something else
        mood = self.scene.mood
        sky = _smooth(sky[..., None], lit, owner, 4).clip(0, 1) ** 0.75
        direct = (moon[..., None].clip(0, 1) ** 0.7 * rgb(mood.moon)
                  + self._trace_lamps(position, normal, owner, lit))
        light = rgb(mood.shadow) * (DARKEST + (1 - DARKEST) * sky * 1.2)
        light += _smooth(direct, lit, owner, 1) * (0.7 + 0.3 * sky)
        self._mottle_floor(light)
        light = np.where(light > 1, 1 + np.tanh(light - 1) * 0.8, light)
        return Image.fromarray(np.uint8((light / 2).clip(0, 1) * 255))

    def _survey(self):
        """Each texel's face, its position and its normal."""
        owner = np.full(self.shape, -1, np.int32)
        for index, face in enumerate(self.faces):
            x, y, width, height = face.chart
            owner[y - 1:y + height + 1, x - 1:x + width + 1] = index
        chart, origin, span, normal = (
            np.array(column, np.float32)[owner] for column in zip(*(
                (f.chart, f.origin, f.axes * f.size[:, None], f.normal)
                for f in self.faces)))
        texel = np.dstack(np.indices(self.shape)[::-1])
        spot = (texel + 0.5 - chart[..., :2]) / chart[..., 2:]
        return owner, origin + (spot[..., None] * span).sum(2), normal

    def _bake_sky_and_moon(self):
        """The sky shines red and the moon green, to tell them apart."""
        blender = stage.reset(SAMPLES)
        blender.cycles.max_bounces = 1
        blender.world.node_tree.nodes['Background'].inputs[0].default_value = (
            1, 0, 0, 1)
        self._add_moon()
        target = bpy.data.images.new('light', *self.shape[::-1],
                                     float_buffer=True)
        self._add_receiver([f for f in self.faces if not f.sheer], target)
        veil = self._add_receiver([f for f in self.faces if f.sheer], target)
        veil.visible_shadow = veil.visible_diffuse = False
        bpy.ops.object.bake(type='DIFFUSE', margin=0, use_clear=False,
                            pass_filter={'DIRECT', 'INDIRECT'})
        pixels = np.empty(len(target.pixels), np.float32)
        target.pixels.foreach_get(pixels)
        return pixels.reshape(*self.shape, 4)[..., :2]

    def _add_moon(self):
        moon = bpy.data.lights.new('moon', 'SUN')
        moon.color, moon.energy, moon.angle = (0, 1, 0), np.pi, 0.04
        direction = Vector(stage.to_blender(self.scene.mood.to_moon))
        stage.add(moon).rotation_euler = direction.to_track_quat(
            'Z', 'Y').to_euler()

    def _add_receiver(self, faces, target):
        material = bpy.data.materials.new('receiver')
        material.use_nodes = True
        nodes = material.node_tree.nodes
        nodes['Principled BSDF'].inputs[0].default_value = (0.3, 0.3, 0.3, 1)
        nodes['Principled BSDF'].inputs['Specular'].default_value = 0
        nodes.active = nodes.new('ShaderNodeTexImage')
        nodes.active.image = target
        coordinates = np.concatenate([
            (face.chart[:2] + face.spots * face.chart[2:]) / self.shape[::-1]
            for face in faces])
        receiver = stage.add_mesh(*_polygons(faces), material,
                                  {'chart': coordinates})
        receiver.select_set(True)
        bpy.context.view_layer.objects.active = receiver
        return receiver

    def _trace_lamps(self, position, normal, owner, lit):
        points, polygons = _polygons([
            face for face in self.faces[1:]
            if not face.sheer and face.size.min() > 0.45])
        cast = BVHTree.FromPolygons(points.tolist(), polygons).ray_cast
        normals = normal[lit]
        sheer = np.array([face.sheer for face in self.faces])[owner[lit]]
        texels = position[lit] + normals * 0.08
        finder, total = cKDTree(texels), np.zeros_like(texels)
        for centre, colour, reach in self.scene.lamps:
            near = np.array(finder.query_ball_point(centre, reach), int)
            rays = centre - texels[near]
            distance = np.linalg.norm(rays, axis=1)
            facing = (rays * normals[near]).sum(1) / distance
            facing = np.where(sheer[near], abs(facing), facing)
            strength = ((1 - (distance / reach) ** 2) ** 2
                        / (1 + 3 * (distance / reach) ** 2)
                        * (0.45 + 0.75 * facing) * (facing > -0.05))
            for i in np.flatnonzero(strength > 0.01):
                if cast(texels[near[i]], rays[i],
                        max(distance[i] - 0.5, 0))[0] is None:
                    total[near[i]] += colour * strength[i]
        light = np.zeros_like(position)
        # Lamps that overlap must not add up to daylight.
        light[lit] = total / np.hypot(1, total.max(1, keepdims=True) / 1.4)
        return light

    def _mottle_floor(self, light):
        """Broad stains hide the repeat of the floor's textures."""
        x, y, width, height = self.floor.chart
        stains = sum(noise((height, width), blur, blur) for blur in (3, 10))
        light[y:y + height, x:x + width] *= 1 + 0.045 * stains[..., None]


def _polygons(faces):
    """The faces' corners in one array, and each face's indices into it."""
    ends = np.cumsum([len(face.points) for face in faces])
    return (np.array([point for face in faces for point in face.points]),
            [list(range(end - len(face.points), end))
             for face, end in zip(faces, ends)])


def _smooth(values, valid, owner, passes):
    """Blurs within each chart and spreads into the texels without a value."""
    weight = valid[..., None].astype(np.float32)
    field = np.dstack([values * weight, weight]).astype(np.float32)
    links = [(axis, step, (np.roll(owner, step, axis) == owner)[..., None])
             for axis in (0, 1) for step in (-1, 1)]
    for turn in range(passes + 3):
        blurred = field
        for both_ways in (links[:2], links[2:]):
            blurred = blurred / 2 + sum(
                np.roll(blurred, step, axis) * same
                for axis, step, same in both_ways) / 4
        field = blurred if turn < passes else np.where(
            field[..., -1:] > 0, field, blurred)
    return field[..., :-1] / np.maximum(field[..., -1:], 1e-9)
