"""Renders the portraits and the story pictures: art/build story[/NAME]."""

from pathlib import Path

from PIL import Image

from common.project import asset_path, wanted
from story import finish, shots

RENDER = Path(shots.SCRATCH.name) / "render.png"

for name in wanted([*shots.PORTRAITS, *shots.SCENES]):
    if name in shots.SCENES:
        shots.SCENES[name]().shoot(RENDER, (960, 540))
        finish.graded(Image.open(RENDER)).save(
            asset_path(f"ui/story/{name}.jpg"), quality=92, subsampling=0)
    else:
        side = 256 if name.endswith("_head") else 512
        shots.portrait(name).shoot(RENDER, (side, side))
        finish.outlined(Image.open(RENDER)).save(
            asset_path(f"ui/portraits/{name}.png"), optimize=True)
