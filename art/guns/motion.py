"""How guns move: the keys of the six clips, in seconds and centimetres.

A clip maps node names to keys. `Rig` carries the gun and both hands.
"""

from collections import namedtuple

from mathutils import Vector

from common.clips import Key

STILL = Vector((0, 0, 0))

Handling = namedtuple("Handling", "shot kick climb cycle reload")
Handling.__doc__ = """A shot's seconds, its kick (cm) and climb (degrees), and
the functions that key the mechanism after a shot and during a reload."""


def clips(gun):
    """Return every clip of a gun, by name."""
    handling = HANDLING[gun.handling]
    return {
        "Idle": idle(),
        "Shoot": {**_recoil(handling), **handling.cycle(gun, handling.shot)},
        "ShowPre": _draw(),
        "ShowOver": _holster(),
        "RefreshBullet": handling.reload(gun),
        "ShootReady": _ready(gun, handling),
    }


def idle():
    """Breathe; loops."""
    return {"Rig": [Key(0), Key(0.8, (0.12, 0.3, 0), (-0.4, 0.15, 0.3)),
                    Key(1.6, (-0.1, 0.12, 0.15), (0.1, -0.1, -0.3)), Key(2.4)]}


def _draw():
    return {"Rig": [Key(0, (6, -26, -8), (42, 10, -25)),
                    Key(0.24, (0, 0.8, 0.6), (-3, 0, 3)), Key(0.4)]}


def _holster():
    return {"Rig": [Key(0), Key(0.25, (6, -28, -8), (45, 10, -25))]}


def _recoil(handling):
    """Snap back within two frames, then settle with a little overshoot."""
    length, kick, climb = handling[:3]
    settled = min(length, 0.36)
    return {"Rig": [
        Key(0, (0, 0, -kick * 0.4), (-climb * 0.25, 0, 0)),
        Key(0.033, (0.1 * kick, 0.12 * kick, -kick),
            (-climb, 0, -climb * 0.3)),
        Key(settled * 0.75, (0, 0, kick * 0.08), (climb * 0.08, 0, 0)),
        Key(length)]}


def _stroke(start, end, travel):
    """Go back by `travel` and return, between two times."""
    return [Key(0), Key(start), Key((start + end) / 2, (0, 0, -travel)),
            Key(end)]


def _blow_back(_gun, _length):
    return {"Action": [Key(0, (0, 0, -2)), Key(0.033, (0, 0, -4.5)), Key(0.1)]}


def _pump(_gun, length):
    keys = _stroke(length * 0.35, length * 0.92, 8)
    return {"Action": keys, "LeftHand": keys}


def _work_bolt(_gun, length):
    lifted = (0, 0, -60)
    return {"Action": [
        Key(0), Key(length * 0.3), Key(length * 0.42, STILL, lifted),
        Key(length * 0.6, (0, 0, -7), lifted),
        Key(length * 0.8, STILL, lifted), Key(length * 0.92)]}


def _index(degrees):
    """Return a cycle that turns a drum or barrels to a like position."""
    def cycle(_gun, length):
        return {"Action": [Key(0), Key(min(length, 0.2), STILL,
                                       (0, 0, degrees))]}
    return cycle


def _reach(gun):
    """Return the left hand's way from its hold to the magazine."""
    if not gun.support:
        return Vector((0, 7.5, 0))
    return Vector(gun.well) - Vector(gun.support)


def _swap_magazine(gun):
    reach, tilt = _reach(gun), (-14, -8, -26)
    out, away = Vector((0, -7, 0)), Vector((-10, -42, -10))
    lift = Vector((0, 4, 3))
    path = ((0.22, STILL), (0.34, out), (0.54, away), (0.62, away),
            (0.84, out * 0.6), (0.92, STILL), (1, STILL))
    return {
        "Rig": [Key(0), Key(0.22, lift, tilt),
                Key(0.36, lift + Vector((0, -1, 0)), (-11, -8, -23)),
                Key(0.86, lift, tilt),
                Key(0.94, lift + Vector((0, 2, 0)), (-19, -8, -30)), Key(1.3)],
        "Magazine": [Key(0)] + [Key(time, move) for time, move in path],
        "LeftHand": [Key(0), *(Key(time, reach + move) for time, move in path),
                     Key(1.25)],
    }


def _load_one(gun):
    """Thumb in one round; made to be played again and again."""
    reach, below = _reach(gun), Vector((-7, -15, -5))
    return {
        "Rig": [Key(0), Key(0.14, (-0.5, 1, 0), (-5, -3, -12)),
                Key(0.34, (-0.5, 1.6, 1), (-7, -3, -15)), Key(0.5)],
        "Magazine": [Key(0), Key(0.12, scale=0.01),
                     Key(0.15, below, scale=0.01), Key(0.17, below),
                     Key(0.34)],
        "LeftHand": [Key(0), Key(0.16, reach + below), Key(0.34, reach),
                     Key(0.5)],
    }


def _swing_out(_gun):
    """Flick the drum out, tip it empty, fill it and spin it home."""
    side, fetch = (-4.4, -1, 0), (-10, -26, -6)
    return {
        "Rig": [Key(0), Key(0.2, (-2, 2, 0), (-10, -14, 20)),
                Key(0.42, (-2, 3, 0), (-42, -14, 16)),
                Key(0.7, (-3, 2, 0), (-2, -12, 12)),
                Key(0.98, (-3, 1.4, 1), (0, -12, 14)),
                Key(1.1, (0, 1, 0), (-4, 0, -14)), Key(1.3)],
        "Action": [Key(0), Key(0.1), Key(0.22, side),
                   Key(0.6, side, (0, 0, 120)), Key(1, side, (0, 0, 240)),
                   Key(1.1, STILL, (0, 0, 360))],
        "LeftHand": [Key(0), Key(0.35, fetch), Key(0.55, fetch),
                     Key(0.8, (-4, 20, -3)), Key(0.95, (-4, 20, 0)),
                     Key(1.25)],
    }


def _ready(gun, handling):
    """Cant the gun and work its action once."""
    if handling.cycle is _blow_back:
        action = {"Action": _stroke(0.08, 0.3, 4.5)}
    else:
        action = handling.cycle(gun, 0.4)
    return {"Rig": [Key(0), Key(0.16, (-0.6, 1, -1.6), (-6, -3, -11)),
                    Key(0.3, (0, 0, 0.8), (1, 0, -3)), Key(0.4)], **action}


HANDLING = {
    "slide": Handling(0.22, 4.5, 11, _blow_back, _swap_magazine),
    "revolver": Handling(0.45, 7, 24, _index(72), _swing_out),
    "auto": Handling(0.13, 3, 1.8, _blow_back, _swap_magazine),
    "rotary": Handling(0.1, 1.8, 0.8, _index(120), _swap_magazine),
    "marksman": Handling(0.4, 7, 5, _blow_back, _swap_magazine),
    "bolt": Handling(0.9, 8, 7, _work_bolt, _swap_magazine),
    "pump": Handling(0.7, 8, 9, _pump, _load_one),
    "drum": Handling(0.4, 7, 8, _index(120), _load_one),
}


def twin_clips(gun):
    """Return the clips of a pair of pistols; the left fires just after."""
    result = clips(gun)
    result["RefreshBullet"] = {"Rig": [
        Key(0), Key(0.15, (0, 2, 0), (-25, 0, 0)),
        Key(0.4, (3, -28, -6), (40, 0, -20)),
        Key(0.55, (3, -28, -6), (40, 0, -20)),
        Key(0.8, (0, 1, 0), (-5, 0, 0)), Key(0.9)]}
    for name, clip in result.items():
        for node, keys in list(clip.items()):
            keys = [_mirror(key) for key in keys]
            if name == "Shoot":
                keys = [Key(0), Key(0.08)] + [
                    key._replace(time=key.time + 0.1) for key in keys]
            clip[node + "2"] = keys
    return result


def _mirror(key):
    (x, y, z), (pitch, yaw, roll) = key.move, key.turn
    return key._replace(move=(-x, y, z), turn=(pitch, -yaw, -roll))


def throw_bomb():
    """Show the ringing clock, wind up and let go at 0.81 of the clip."""
    ring = [Key(0.26 + 0.05 * step, (-3, 3, 0), (0, 0, 7 * (-1) ** step))
            for step in range(6)]
    return {"Rig": [Key(0, (6, -30, -6), (40, 0, 0)), *ring,
                    Key(0.76, (12, 12, -16), (-38, 10, -12)),
                    Key(0.97, (-10, 10, 22), (32, -8, 6)),
                    Key(1.2, (-10, -42, 4), (75, -8, 10))]}


def cast_ice():
    """Raise the crystal, draw back and thrust it out at 0.7 of the clip."""
    return {
        "Rig": [Key(0, (6, -30, -6), (40, 0, 0)), Key(0.28, (-3, 3, 0)),
                Key(0.62, (4, 5, -9), (-18, 6, -8)),
                Key(0.84, (-12, 9, 20), (18, -8, 6)),
                Key(0.98, (-12, 8, 19), (20, -8, 6)),
                Key(1.2, (-4, -42, 4), (60, 0, 0))],
        "Held": [Key(0), Key(0.4, turn=(0, 60, 0)),
                 Key(0.82, (0, 3, 2), (0, 200, 0), 1.5),
                 Key(0.88, (0, 3, 6), (0, 220, 0), 0.01)],
    }
