"""Makes the screen kit: art/build kit[/frames|icons|lettering|backdrops]."""

from common.project import asset_path, wanted
from kit import backdrops, frames, icons, lettering

DRAWN = {"frames": frames, "icons": icons, "lettering": lettering}


def make_backdrops():
    """Write the backgrounds, and the window's icon, which is pixels too."""
    for name, recipe in backdrops.images().items():
        backdrops.aged(recipe()).save(asset_path(f"ui/{name}.jpg"), quality=88)
    icon = backdrops.rasterise(lettering.window_icon(), 2)
    icon.save(asset_path("ui/icon.png"))


def main():
    for part in wanted([*DRAWN, "backdrops"]):
        if part not in DRAWN:
            make_backdrops()
            continue
        for name, drawing in DRAWN[part].drawings().items():
            drawing.save(f"ui/{name}.svg")


if __name__ == "__main__":
    main()
