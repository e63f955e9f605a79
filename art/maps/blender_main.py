"""Renders the level choice's district maps: art/build maps[/NAME]."""

import math
import tempfile
from pathlib import Path

from PIL import Image

from common.project import asset_path, wanted
from story import finish
from story.studio import Studio

SIZE = (1024, 504)
PITCH = 33  # degrees below the horizon
DISTANCE = 78  # metres

# The ground point in the middle of each map, and the yaw it is seen at.
VIEWS = {
    "old_town": (0, 8, 20),
    "hospital": (0, 2, -20),
    "docks": (0, 20, 18),
    "farm": (6, 14, 15),
    "fairground": (-6, 8, -18),
}


def eye_for(x, z, yaw):
    """Where the camera stands to look down at a point of the ground."""
    reach = DISTANCE * math.cos(math.radians(PITCH))
    return (x - reach * math.sin(math.radians(yaw)),
            DISTANCE * math.sin(math.radians(PITCH)),
            z - reach * math.cos(math.radians(yaw)))


for name in wanted(VIEWS):
    studio = Studio(eye_for(*VIEWS[name]), VIEWS[name][2], PITCH, fov=36)
    studio.district(name, 1.35)
    with tempfile.TemporaryDirectory() as scratch:
        render = Path(scratch) / "render.png"
        studio.shoot(render, SIZE, samples=10)
        finish.graded(Image.open(render)).save(
            asset_path(f"ui/maps/{name}.jpg"), quality=90)
