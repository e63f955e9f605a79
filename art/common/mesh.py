"""A builder of vertex-coloured meshes, in game space.

    crate = Mesh()
    crate.box((0, 0.5, 0), (1, 1, 1), "#a9743c", bevel=0.03)
    with crate.placed(at=(0, 1, 0), turn=(0, 30, 0)):
        crate.cylinder((0, 0, 0), (0, 0.2, 0), 0.1, "#ffd060", glow=True)
    crate.build("Crate")

A colour is a hex string, a linear tuple, or a function of the position
(before placing) that returns one. Every shape takes the options of `solid`.
"""

from contextlib import contextmanager
from math import cos, pi, radians, sin

import bmesh
import bpy
from mathutils import Matrix, Vector

from common import scene
from common.colour import linear, mix, shade
from common.space import TO_BLENDER, place

COLOUR_LAYER = "Color"
SHARP_EDGE = radians(40)


class Mesh:
    """Collects closed shapes and turns them into one Blender object."""

    def __init__(self):
        self.points = []
        self.faces = []  # (point indices, corner colours, glows, is smooth)
        self.matrix = Matrix()

    @contextmanager
    def placed(self, at=(0, 0, 0), turn=(0, 0, 0), scale=1):
        """Place all that is added inside the `with` block; blocks nest."""
        outer = self.matrix
        self.matrix = outer @ place(at, turn, scale)
        yield self
        self.matrix = outer

    def mirrored(self):
        """Loop twice: what is added at +x also appears at -x."""
        for side in (1, -1):
            with self.placed(scale=(side, 1, 1)):
                yield side

    def around(self, count, axis=1):
        """Loop `count` times, turning evenly about an axis (0 x, 1 y, 2 z)."""
        for index in range(count):
            turn = [0, 0, 0]
            turn[axis] = 360 * index / count
            with self.placed(turn=turn):
                yield index

    def add(self, other):
        """Take in all the shapes of another mesh, where they are."""
        first = len(self.points)
        self.points += other.points
        self.faces += [([first + index for index in corners], *rest)
                       for corners, *rest in other.faces]

    def solid(self, points, faces, colour, bevel=0, glow=False, smooth=False):
        """Add a closed shape, whose faces may wind either way.

        `bevel` (metres) chamfers sharp edges and paints them lighter, as if
        worn. `glow` makes the shape unlit. `smooth` rounds its shading.
        """
        shape = bmesh.new()
        for point in points:
            shape.verts.new(point)
        vertices = list(shape.verts)
        for face in faces:
            shape.faces.new([vertices[index] for index in face])
        bmesh.ops.remove_doubles(shape, verts=vertices, dist=1e-6)
        bmesh.ops.recalc_face_normals(shape, faces=shape.faces)
        worn = _chamfer(shape, bevel) if bevel else ()
        matrix = TO_BLENDER @ self.matrix
        step = -1 if matrix.determinant() < 0 else 1
        shape.verts.index_update()
        first = len(self.points)
        self.points += [matrix @ vertex.co for vertex in shape.verts]
        for face in shape.faces:
            corners = list(face.verts)[::step]
            colours = [linear(colour(v.co) if callable(colour) else colour)
                       for v in corners]
            if face in worn:
                colours = [mix(shade(c, 1.7), "#ffffff", 0.05)
                           for c in colours]
            self.faces.append(
                ([first + v.index for v in corners], colours, glow, smooth))
        shape.free()

    def loft(self, rings, colour, closed=False, **options):
        """Skin equally long rings of points; `closed` joins last to first."""
        size, count = len(rings[0]), len(rings)
        faces = [(r * size + i, r * size + (i + 1) % size,
                  (r + 1) % count * size + (i + 1) % size,
                  (r + 1) % count * size + i)
                 for r in range(count if closed else count - 1)
                 for i in range(size)]
        if not closed:
            faces += [range(size), range((count - 1) * size, count * size)]
        points = [point for ring in rings for point in ring]
        self.solid(points, faces, colour, **options)

    def box(self, centre, size, colour, turn=(0, 0, 0), taper=1, **options):
        """Add a box; `taper` scales its top face."""
        matrix = place(centre, turn, Vector(size) / 2)
        square = ((-1, -1), (1, -1), (1, 1), (-1, 1))
        self.loft([[matrix @ Vector((x * k, y, z * k)) for x, z in square]
                   for y, k in ((-1, 1), (1, taper))], colour, **options)

    def extrude(self, outline, width, colour, axis=0, offset=0, **options):
        """Thicken an outline along an axis, centred on `offset`.

        Its points are (z, y) for axis 0, (x, z) for 1 and (x, y) for 2.
        """
        def lift(u, v, depth):
            return ((depth, v, u), (u, depth, v), (u, v, depth))[axis]

        self.loft([[lift(u, v, offset + side * width / 2) for u, v in outline]
                   for side in (-1, 1)], colour, **options)

    def lathe(self, profile, colour, at=(0, 0, 0), axis=(0, 1, 0), sides=12,
              **options):
        """Spin (radius, distance along the axis) pairs about an axis."""
        axis = Vector(axis).normalized()
        across = _across(axis)
        rings = [_ring(Vector(at) + axis * along, axis, across, radius, sides)
                 for radius, along in profile]
        self.loft(rings, colour, **{"smooth": True, **options})

    def cylinder(self, start, end, radius, colour, end_radius=None, **options):
        """Add a cylinder, or with `end_radius` a cone."""
        axis = Vector(end) - Vector(start)
        last = radius if end_radius is None else end_radius
        self.lathe(((radius, 0), (last, axis.length)), colour, start, axis,
                   **options)

    def sphere(self, centre, radius, colour, sides=10, **options):
        """Add a ball; three radii make an ellipsoid."""
        matrix = place(centre, scale=radius)
        up, bands = Vector((0, 1, 0)), max(sides * 2 // 3, 3)
        angles = [pi * band / bands for band in range(bands + 1)]
        rings = [_ring(up * cos(a), up, _across(up), sin(a), sides)
                 for a in angles]
        self.loft([[matrix @ point for point in ring] for ring in rings],
                  colour, **{"smooth": True, **options})

    def tube(self, path, radius, colour, sides=6, **options):
        """Sweep a circle along points; `radius` may be one for each."""
        path = [Vector(point) for point in path]
        radii = radius if hasattr(radius, "__len__") else [radius] * len(path)
        rings, across = [], _across((path[1] - path[0]).normalized())
        for i, point in enumerate(path):
            ahead = path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]
            ahead.normalize()
            across = (across - across.project(ahead)).normalized()
            rings.append(_ring(point, ahead, across, radii[i], sides))
        self.loft(rings, colour, **{"smooth": True, **options})

    def build(self, name, parent=None, pivot=(0, 0, 0)):
        """Make the object, its origin at `pivot` in its parent's space."""
        data = bpy.data.meshes.new(name)
        origin = TO_BLENDER @ Vector(pivot)
        data.from_pydata([point - origin for point in self.points], [],
                         [face[0] for face in self.faces])
        layer = data.color_attributes.new(COLOUR_LAYER, "BYTE_COLOR", "CORNER")
        layer.data.foreach_set("color", [
            channel for face in self.faces for colour in face[1]
            for channel in (*colour, 1)])
        data.color_attributes.active_color = layer
        data.color_attributes.render_color_index = 0
        kinds = sorted({face[2] for face in self.faces})
        for glow in kinds:
            data.materials.append(
                scene.material("Glow" if glow else "Paint", unlit=glow))
        for polygon, (_, _, glow, smooth) in zip(data.polygons, self.faces):
            polygon.material_index = kinds.index(glow)
            polygon.use_smooth = smooth
        data.use_auto_smooth = True
        data.auto_smooth_angle = radians(65)
        return scene.node(name, parent, pivot, data=data)


def star_outline(radius, points=5):
    """Return the corners of a star that points up, for `Mesh.extrude`."""
    corners = ((pi * i / points, radius * (0.45 if i % 2 else 1))
               for i in range(points * 2))
    return [(sin(angle) * reach, cos(angle) * reach)
            for angle, reach in corners]


def _across(axis):
    """Return a unit vector at right angles to a unit axis."""
    helper = Vector((1, 0, 0) if abs(axis.x) < 0.9 else (0, 1, 0))
    return (helper - helper.project(axis)).normalized()


def _ring(centre, axis, across, radius, sides):
    other = axis.cross(across)
    angles = (2 * pi * (i + 0.5) / sides for i in range(sides))
    return [centre + (across * cos(a) + other * sin(a)) * radius
            for a in angles]


def _chamfer(shape, width):
    """Bevel the sharp edges and return the faces that this adds."""
    edges = [edge for edge in shape.edges
             if edge.calc_face_angle(0) > SHARP_EDGE]
    result = bmesh.ops.bevel(shape, geom=edges, offset=width, segments=1,
                             profile=0.5, affect="EDGES", clamp_overlap=True)
    return set(result["faces"])
