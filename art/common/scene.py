"""The Blender scene: starting afresh, materials, nodes and export."""

import bpy

from common import exporter_fix
from common.colour import linear
from common.space import blender_matrix, place


def reset():
    """Start from an empty scene that runs at 60 frames a second."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = 60


def material(name, unlit=False, emission=None, alpha=1, double_sided=False):
    """Return the vertex-coloured material of this name, made on first use."""
    if name in bpy.data.materials:
        return bpy.data.materials[name]
    result = bpy.data.materials.new(name)
    result.use_nodes = True
    result.use_backface_culling = not double_sided
    nodes, links = result.node_tree.nodes, result.node_tree.links
    paint = nodes.new("ShaderNodeVertexColor").outputs["Color"]
    surface = nodes["Principled BSDF"]
    if unlit:
        # The exporter takes a colour wired straight to the output as unlit.
        nodes.remove(surface)
        links.new(paint, nodes["Material Output"].inputs["Surface"])
        return result
    links.new(paint, surface.inputs["Base Color"])
    surface.inputs["Roughness"].default_value = 1
    surface.inputs["Alpha"].default_value = alpha
    if alpha < 1:
        result.blend_method = "BLEND"
    if emission:
        surface.inputs["Emission"].default_value = (*linear(emission), 1)
    return result


def node(name, parent=None, at=(0, 0, 0), turn=(0, 0, 0), scale=1, data=None):
    """Add a named node, placed in its parent's game space."""
    result = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(result)
    result.parent = parent
    result.rotation_mode = "QUATERNION"
    result.matrix_basis = blender_matrix(place(at, turn, scale))
    return result


def meshes():
    """Return the scene's visible mesh objects, their transforms up to date."""
    bpy.context.view_layer.update()
    return [item for item in bpy.context.scene.objects
            if item.type == "MESH" and not item.hide_render]


def triangle_count():
    """Count the triangles of the visible meshes."""
    return sum(len(polygon.vertices) - 2
               for item in meshes() for polygon in item.data.polygons)


def export(path, **options):
    """Write the scene as a .glb; each NLA track's name becomes a clip."""
    exporter_fix.install()
    bpy.ops.export_scene.gltf(
        filepath=str(path), export_format="GLB", **options)
    print(f"made {path.name}: {triangle_count()} triangles")
