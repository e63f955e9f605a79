"""Makes the props and projectiles."""

from functools import partial

from common import occlusion, preview, project, scene
from common.mesh import Mesh
from props import loot, machines, palette, projectiles

# Props of one node: each recipe draws into the mesh that it is given.
SIMPLE = {recipe.__name__: recipe for recipe in (
    loot.oil_barrel, loot.crate, loot.coin, loot.pickup_gold,
    loot.pickup_health, loot.pickup_pig_head, loot.pickup_dog, loot.clown_box,
    projectiles.alarm_bomb, projectiles.grenade, projectiles.spit,
    projectiles.sword, projectiles.clown_ball, projectiles.shell,
    projectiles.shotgun_shell, projectiles.helmet)}
SIMPLE.update({
    f"crate_{content}": partial(loot.crate, emblem=emblem, plaque=plaque)
    for content, emblem, plaque in (
        ("gold", loot.star_emblem, palette.RED),
        ("health", loot.cross_emblem, "#17593a"),
        ("pig_head", loot.pig_emblem, palette.PURPLE),
        ("dog", loot.paw_emblem, palette.TEAL))})
MACHINES = {recipe.__name__: recipe for recipe in (
    machines.electric_tower, machines.windmill, machines.plane,
    machines.ice_block)}


def make(name):
    """Build one prop, shade it and write its model."""
    scene.reset()
    if name in SIMPLE:
        mesh = Mesh()
        SIMPLE[name](mesh)
        mesh.build("Body")
    else:
        MACHINES[name]()
    for item in scene.meshes():
        occlusion.bake([item], max(item.dimensions) * 0.08, strength=0.5)
    scene.export(project.asset_path(f"models/props/{name}.glb"))
    if folder := project.preview_folder():
        preview.render_whole(folder / f"{name}.png", size=(360, 300))


for wanted in project.wanted([*SIMPLE, *MACHINES]):
    make(wanted)
