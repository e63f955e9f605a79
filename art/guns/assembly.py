"""Puts guns and hands into the scene: before the eye, or alone on display."""

from mathutils import Vector

from common import clips, occlusion, preview, scene
from common.clips import Key
from common.space import blender_matrix, place
from guns import hands, motion
from guns.kit import CENTIMETRE, Part

# Where the top of the grip is, seen from the eye (cm), and how the gun turns.
LONG_GUN_POSE = ((20, -19.5, 47), (-2, -9, 3))
PISTOL_POSE = ((15.5, -12.5, 47), (-1, -15, 5))
TWIN_POSE = ((18, -14, 48), (-2, -9, 8))
THROW_POSE = (20, -9, 56)

GRIP = {"at": (0, -3.2, -1.2), "turn": (14, 0, 0)}
UNDER_GRIP = (-0.8, -16, -1)  # a pistol leaves the left hand out of sight
SHADOW_REACH = 0.035  # metres


def first_person(gun):
    """Build a gun and both hands, with its clips."""
    at, turn = LONG_GUN_POSE if gun.support else PISTOL_POSE
    rig = _rig(Vector(at) + Vector(gun.shift), turn)
    nodes = _armed_hand(gun, rig)
    left = Part()
    with left.placed(at=gun.support or UNDER_GRIP):
        hands.cradle(left)
    nodes["LeftHand"] = left.build("LeftHand", rig)
    _finish(nodes, motion.clips(gun))


def twins(recipe):
    """Build a pistol in each hand; the left one's node names end in 2."""
    (x, y, z), (pitch, yaw, roll) = TWIN_POSE
    nodes = {}
    for side, suffix in ((1, ""), (-1, "2")):
        rig = _rig((x * side, y, z), (pitch, yaw * side, roll * side), suffix)
        nodes.update(_armed_hand(recipe(), rig, side, suffix))
    _finish(nodes, motion.twin_clips(recipe()))


def throwing_hand(draw_held, size, clip_name, clip):
    """Build a hand holding what `draw_held` draws, scaled by `size`."""
    rig = _rig(THROW_POSE, (0, -10, 0))
    hand, held = Part(), Part()
    with hand.placed(turn=(0, -115, 0)):
        hands.open_hand(hand)
    hand.build("RightHand", rig)
    with held.placed(at=(0, 1, 0), turn=(0, 200, 0), scale=size / CENTIMETRE):
        draw_held(held)
    _finish({"Rig": rig, "Held": held.build("Held", rig)},
            {"Idle": motion.idle(), clip_name: clip})


def display(gun):
    """Build a gun alone, as one mesh about its own centre."""
    for part in (gun.magazine, gun.action):
        gun.body.add(part)
    model = gun.body.build("Gun")
    low, high = preview.bounds()
    model.data.transform(
        blender_matrix(place(at=-(low + high) / 2)))
    occlusion.bake([model], SHADOW_REACH, strength=0.6)


def _metres(point):
    return Vector(point) * CENTIMETRE


def _rig(at, turn, suffix=""):
    return scene.node("Rig" + suffix, at=_metres(at), turn=turn)


def _armed_hand(gun, rig, side=1, suffix=""):
    """Add a gun and the hand on its grip; return the nodes that clips move."""
    with gun.body.placed(**GRIP, scale=(side, 1, 1)):
        hands.fist(gun.body)
    gun.body.build("Body" + suffix, rig)
    scene.node("Muzzle" + suffix, rig, _metres(gun.muzzle))
    scene.node("ShellPort" + suffix, rig, _metres(gun.port))
    nodes = [rig, gun.action.build("Action" + suffix, rig, _metres(gun.axle))]
    if gun.magazine.faces:
        nodes.append(gun.magazine.build("Magazine" + suffix, rig,
                                        _metres(gun.well)))
    return {node.name: node for node in nodes}


def _finish(nodes, clip_table):
    """Bake shadow and add clips that each pose every node, so none lingers."""
    occlusion.bake(scene.meshes(), SHADOW_REACH, strength=0.6)
    for name, clip in clip_table.items():
        clips.add(name, {
            node: [key._replace(move=_metres(key.move))
                   for key in clip.get(node_name, [Key(0), Key(0.05)])]
            for node_name, node in nodes.items()})
