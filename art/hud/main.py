"""Draws the in-battle screen's own pictures: art/build hud."""

from hud import icons, sights


def main():
    for name, drawing in {**icons.drawings(), **sights.drawings()}.items():
        drawing.save(f"ui/hud/{name}.svg")


if __name__ == "__main__":
    main()
