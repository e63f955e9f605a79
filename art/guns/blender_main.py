"""Makes the first-person guns and hands, the store's models and portraits."""

from functools import partial

from common import clips, preview, project, scene
from guns import (assembly, automatics, heavy, motion, pistols, portrait,
                  rifles, shotguns)
from props import projectiles

SOLD = {
    "mk23": pistols.mk23,
    "m500": pistols.m500,
    "ump45": automatics.ump45,
    "ak47": automatics.ak47,
    "spas": shotguns.spas,
    "striker": shotguns.striker,
    "hk416": automatics.hk416,
    "uzi": pistols.uzi,
    "scar": automatics.scar,
    "uts": shotguns.uts,
    "qbz95": automatics.qbz95,
    "m249": heavy.m249,
    "awm": rifles.awm,
    "m12": rifles.m12,
    "enfield": rifles.enfield,
    "qbz95_skin1": partial(automatics.qbz95, skin=1),
    "qbz95_skin2": partial(automatics.qbz95, skin=2),
}
GUNS = {
    **SOLD,
    "rotary_gun": heavy.rotary_gun,
    "arc_gun": automatics.arc_gun,
    "grenade_launcher": shotguns.grenade_launcher,
    "plane_gun": heavy.plane_gun,
}
SKILLS = {
    "twin_mk23": partial(assembly.twins, pistols.mk23),
    "twin_m500": partial(assembly.twins, pistols.m500),
    "hand_ice": partial(assembly.throwing_hand, projectiles.ice_crystal, 0.3,
                        "IceCreat", motion.cast_ice()),
    "hand_bomb": partial(assembly.throwing_hand, projectiles.alarm_bomb, 0.27,
                         "ThrowBullet", motion.throw_bomb()),
}


def export(name):
    """Write the scene as one of the guns' models."""
    scene.export(project.asset_path(f"models/guns/{name}.glb"))


def make_first_person(name):
    """Make what the player sees in battle."""
    scene.reset()
    if name in GUNS:
        assembly.first_person(GUNS[name]())
    else:
        SKILLS[name]()
    export(name)
    if folder := project.preview_folder():
        clips.show("Idle", 0)
        preview.render(folder / f"{name}.png", (0, 0, 0), (0, 0, 1),
                       (640, 360), fov=50)


def make_showpieces(name):
    """Make a gun's portrait and, if the store sells it, its model there."""
    scene.reset()
    assembly.display(GUNS[name]())
    if name in SOLD:
        export(f"{name}_display")
    portrait.render(project.asset_path(f"ui/guns/{name}.png"))


for wanted in project.wanted([*GUNS, *SKILLS]):
    make_first_person(wanted)
    if wanted in GUNS:
        make_showpieces(wanted)
