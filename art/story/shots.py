"""The staging of the portraits, the title picture and the story pages."""

import functools
import tempfile
from pathlib import Path

from common.project import ASSETS
from figures import cast
from story.studio import Studio

SCRATCH = tempfile.TemporaryDirectory()

# name: figure, clip, time, facing, height looked at, metres in frame, shift
PORTRAITS = {
    "clown_j_head": ("clown_j", "Idle0", 0, 10, 1.82, 1.04, 0),
    "clown_k_head": ("clown_k", "Idle0", 0, 10, 1.81, 1.06, 0.06),
    "strongman_head": ("strongman", "Idle0", 0, 10, 2.28, 0.82, 0.06),
    "clown_j": ("clown_j", "Provoke0", 0.3, 14, 1.52, 1.6, 0.13),
    "clown_k": ("clown_k", "Idle0", 0, 14, 1.5, 1.6, 0.1),
    "strongman": ("strongman", "Idle0", 0, -12, 1.68, 2.2, 0.12),
    "hero": ("hero", "Idle0", 0, -16, 1.58, 0.95, 0),
    "hostage": ("hostage", "Idle0", 0, -12, 1.2, 0.85, 0)}


@functools.cache
def star(name):
    """The finer model of a figure that stands near the camera."""
    path = Path(SCRATCH.name) / f"{name}.glb"
    cast.make_close_up(name, path)
    return path


def _prop(name):
    return ASSETS / f"models/props/{name}.glb"


def _act(studio, *roles):
    """Places figures: (name, clip, time, right, ahead, facing) each."""
    for name, clip, time, right, ahead, facing in roles:
        path = (star(name) if ahead < 5.5
                else ASSETS / f"models/figures/{name}.glb")
        studio.model(path, right, ahead, facing, clip=clip, time=time)


def portrait(name):
    """One figure, cut out, through a long lens."""
    figure, clip, time, facing, height, span, shift = PORTRAITS[name]
    # At this angle the frame is a quarter as high as it is far away.
    studio = Studio((0, height, 0), 0, fov=14.25)
    studio.model(star(figure), shift, 4 * span, facing, clip=clip, time=time,
                 only="head" if name.endswith("_head") else "")
    studio.lights(key="#fff0dc")
    return studio


def title():
    """The fair's stars on the midway; the game adds the hero and the logo."""
    studio = Studio((0, 1.05, -52), 0, -9, fov=44, focus=3.2)
    studio.district("fairground")
    _act(studio, ("good_dog", "Idle", 0.1, -1.1, 3.9, -40),
         ("clown_j", "Provoke0", 0.3, 1.7, 3.7, 30),
         ("strongman", "Idle0", 0, 1.25, 8.2, 15),
         ("clown_k", "Provoke0", 0.3, -1.2, 7.2, -15),
         ("thin_walker", "Walk0", 0.2, 0.1, 10, 5),
         ("nurse", "Walk1", 0.6, -0.7, 11, 0),
         ("fat_butcher", "Walk2", 0.3, -2.9, 12, -5))
    studio.lights()
    return studio


def intro_1():
    """The fair has come to town, and a clown bids everyone in."""
    studio = Studio((9, 1.2, -8), -22, -14, 3, fov=50, focus=3)
    studio.district("fairground", 1)
    _act(studio, ("clown_j", "Provoke0", 0.3, 1.25, 2.5, 38),
         ("popup_zombie", "Idle0", 0.17, -2.6, 6, -20),
         ("clown_k", "Walk0", 0.2, -0.9, 9, -10))
    studio.lights(key_from=(-0.5, -0.15, -0.8))
    return studio


def intro_2():
    """The dead pour down the high street."""
    studio = Studio((0, 1.15, -36), 0, -8, -5, fov=46, focus=2.4)
    studio.district("old_town")
    _act(studio, ("thin_walker", "Walk0", 0.2, -0.55, 2.1, -14),
         ("nurse", "Attack1", 0.36, 1.0, 3.0, 20),
         ("fat_butcher", "Attack1", 0.35, -2.1, 3.9, -25),
         ("bad_dog", "Provoke0", 0.28, 1.9, 3.6, 40),
         ("spitter", "Provoke0", 0.4, 2.9, 5.6, 20),
         ("barrel_thrower", "Walk1", 0.3, 0.3, 5.6, 0),
         *((("thin_walker", "nurse", "fat_butcher")[i % 3],
            f"Walk{i // 2 % 3}",
            i * 0.37 % 1, i * 2.3 % 6.4 - 3.2, 7 + i, 0) for i in range(9)))
    studio.lights(key="#e4ffc8", left="#ffa040", right="#58c8ff")
    return studio


def intro_3():
    """The plane has dropped the hero and his dog in the square."""
    studio = Studio((-3, 0.75, -16), 8, -16, 4, fov=54, focus=2.6)
    studio.district("old_town")
    _act(studio, ("hero", "Idle0", 0, -0.75, 2.2, -22),
         ("good_dog", "Idle", 0.1, 0.6, 3.1, 40))
    studio.model(_prop("plane"), 6.5, 15, 42, 7.3, tilt=(-6, 18))
    studio.lights(right="#ffa040")
    return studio


def level_3():
    """The ticket seller is cornered."""
    studio = Studio((-27, 1.1, 1.5), -90, -4, 5, fov=42, focus=2.3)
    studio.district("old_town")
    _act(studio, ("hostage", "Idle0", 0.02, 0.1, 2.2, 6),
         ("fat_butcher", "Attack1", 0.38, -1.25, 3.7, -38),
         ("thin_walker", "Walk0", 0.7, 1.35, 3.2, 48),
         ("crawler", "Attack0", 0.3, 2.7, 4.9, 40),
         ("nurse", "Walk0", 0.3, -3, 5.8, -30))
    studio.lights(left="#7aff6a")
    return studio


def level_6():
    """One clown is down, but another leads the night shift."""
    studio = Studio((0, 1.2, -20), 0, -13, -5, fov=48, focus=2.8)
    studio.district("hospital")
    _act(studio, ("clown_k", "Provoke0", 0.3, 1.0, 2.7, 22),
         ("nurse", "Walk0", 0.2, -1.5, 3.7, -22),
         ("nurse", "Provoke0", 0.4, 3.1, 4.9, 25),
         ("spitter", "Walk2", 0.4, -3.4, 5.6, -25),
         ("thin_walker", "Walk1", 0.4, -0.9, 7.5, 0))
    studio.lights(key="#e0f0ff", left="#3affb0", right="#c060ff")
    return studio


def level_9():
    """The strongman waits in the big top."""
    studio = Studio((0, 0.9, 19), 0, -15, 3, fov=50, focus=4)
    studio.district("fairground", 0.3)
    _act(studio, ("strongman", "Provoke0", 0.25, 0.3, 3.4, 8),
         ("clown_j", "Provoke0", 0.3, -2.4, 4.9, -25),
         ("clown_k", "Idle0", 0, 2.9, 4.8, 30))
    studio.lights(left="#ff4a30", right="#ffb040", key_from=(-0.3, 0.1, -0.9))
    return studio


SCENES = {scene.__name__: scene for scene in (
    title, intro_1, intro_2, intro_3, level_3, level_6, level_9)}
