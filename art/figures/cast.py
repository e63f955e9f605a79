"""Every figure's recipe and clips, and the making of its files."""

import numpy as np

from common.project import asset_path
from figures import (circus, clips_cast, clips_dog, dogs, facts, meshing,
                     monsters, painting, people, walkers)
from figures.anatomy import BONE, MEAT
from figures.gltf import Document
from figures.posing import Poser
from figures.shapes import ball, limb
from figures.skeleton import transform

CAST = {  # name: sculpture, clips
    "thin_walker": (walkers.thin_walker, clips_cast.walker),
    "fat_butcher": (walkers.fat_butcher, clips_cast.walker),
    "nurse": (walkers.nurse, clips_cast.walker),
    "barrel_thrower": (walkers.barrel_thrower, clips_cast.barrel_thrower),
    "spitter": (monsters.spitter, clips_cast.spitter),
    "crawler": (monsters.crawler, clips_cast.crawler),
    "popup_zombie": (monsters.popup_zombie, clips_cast.popup_zombie),
    "clown_j": (circus.clown_j, clips_cast.clown_j),
    "clown_k": (circus.clown_k, clips_cast.clown_k),
    "strongman": (circus.strongman, clips_cast.strongman),
    "bad_dog": (dogs.bad_dog, clips_dog.bad_dog),
    "good_dog": (dogs.good_dog, clips_dog.good_dog),
    "hostage": (people.hostage, clips_cast.hostage),
    "hero": (people.hero, clips_cast.hero)}
ATLAS = 1024  # pixels across as baked; halved for the game, to save memory
SEEN_LARGE = ("hero", "strongman")  # these keep the whole atlas


def _add_chunks(figure):
    """Lumps of the trunk, which only the remains show."""
    for i, bone in enumerate(("hips", "spine", "chest")):
        pen = figure.carried(f"chunk_{i}", bone, 70, figure.build.torso * 1.8,
                             0.5)
        pen.add(ball((0, 0, 0), (0.1, 0.06 + 0.01 * i, 0.07)).rough(0.02, 20),
                MEAT)
        pen.paint(ball((0, 0.02, 0.09), 0.09).rough(0.02), figure.skin)
        pen.add(limb((0, 0, 0), (0.13, 0.04 * i, 0), 0.014, 0.02), BONE, 0.004)


def _sculpt(name, detail=1):
    """A figure, its meshes by name, and its two pictures."""
    figure = CAST[name][0]()
    if figure.loses_limbs:
        _add_chunks(figure)
    meshes = {part.name: meshing.simplify(part, detail)
              for part in figure.parts.values()}
    meshing.unwrap(list(meshes.values()))
    return figure, meshes, painting.bake(list(meshes.values()), ATLAS)


def _model(name, figure, meshes, pictures, clips):
    document = Document(name, *pictures)
    skeleton = figure.skeleton
    document.skin(skeleton)
    for part, mesh in meshes.items():
        bone = mesh.part.carried_by
        if not bone:
            document.node(part, mesh=document.mesh(mesh), skin=0)
        elif not part.startswith("chunk"):
            document.node(part, bone,
                          mesh=document.mesh(mesh, skeleton.rest[bone]))
    for anchor, (bone, place) in figure.anchors.items():
        document.node(anchor, bone, transform(place))
    poser = Poser(skeleton, meshes["body"])
    for title, clip in clips.items():
        document.clip(title, *poser.sample(clip))
    return document


def _remains(name, meshes, pictures):
    """Loose pieces, each a rigid node at its own middle."""
    colour, glow = pictures
    document = Document(name, colour.reduce(2), glow.reduce(2))
    for part, mesh in meshes.items():
        if part.startswith(("head", "chunk")) or part.endswith(("arm", "leg")):
            frame = transform(np.mean(mesh.points, axis=0))
            document.node(part, None, frame, mesh=document.mesh(mesh, frame))
    return document


def make_close_up(name, path):
    """Writes a finer model than the game's, to take pictures of."""
    _model(name, *_sculpt(name, detail=4), CAST[name][1]()).save(path)


def make(name):
    """Writes a figure's model, its facts and, for a walker, its remains."""
    figure, meshes, (colour, glow) = _sculpt(name)
    pictures = colour.reduce(1 if name in SEEN_LARGE else 2), glow.reduce(4)
    clips = CAST[name][1]()
    path = asset_path(f"models/figures/{name}.glb")
    _model(name, figure, meshes, pictures, clips).save(path)
    worn = [mesh for mesh in meshes.values() if not mesh.part.carried_by]
    path.with_suffix(".yaml").write_text(facts.describe(figure, worn, clips))
    if figure.loses_limbs:
        remains = _remains(name, meshes, pictures)
        remains.save(path.with_stem(f"remains_{name}"))
    print(name, sum(len(mesh.triangles) for mesh in worn), "triangles")
