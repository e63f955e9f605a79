"""Draws the reward screens' heaps, bags, chests and wheel."""

from kit import icons
from kit.svg import (BLUE, CREAM, DARK, GOLD, GREEN, INK, PURPLE, RED, TEAL,
                     WHITE, Drawing, box, disc, points, polar, star)

WOOD = ("#c98a4b", "#96582b", "#5e3119")
COPPER = ("#ffc096", "#d9753c", "#8a3c1c")
IRON = ("#b5adb6", "#78707f", "#463f4e")

# Where the pieces of a small, a middling and a large heap lie: (x, y, size).
HEAPS = (
    ((56, 70, 66), (98, 88, 66)),
    ((80, 42, 58), (50, 76, 58), (110, 76, 58), (80, 98, 62)),
    ((80, 28, 48), (56, 54, 48), (104, 54, 48), (32, 82, 48), (128, 82, 48),
     (80, 72, 52), (56, 104, 52), (104, 104, 52)),
)


def put(d, icon, x, y, size):
    """Draw a kit icon with its middle at (x, y)."""
    with d.moved(f"translate({x - size / 2} {y - size / 2}) "
                 f"scale({size / 64})"):
        icon(d)


def glint(d, *places):
    for x, y, size in places:
        d.fill(star(x, y, size, size / 4.5, 4), WHITE)


def heap(icon, pieces):
    d = Drawing(160, 138)
    for piece in pieces:
        put(d, icon, *piece)
    glint(d, (24, 36, 9), (136, 30, 12))
    return d


def bag(paint, doubled):
    """A sack of experience."""
    d = Drawing(160, 138)
    d.inked("M58 40L46 10Q64 18 80 7Q96 18 114 10L102 40Z",
            d.down(0, 50, paint))
    d.inked("M60 38C20 62 12 132 56 132H104C148 132 140 62 100 38Z",
            d.down(30, 140, paint))
    d.line("M50 62Q34 84 36 108", WHITE, 4, .35)
    d.inked_line("M56 39H104M100 40Q118 42 122 58", GOLD[1], 6)
    put(d, icons.experience, 80, 90, 68)
    if doubled:
        d.inked(star(128, 108, 28, 23, 12), d.down(80, 140, GOLD))
        d.line("M113 104l11 13M124 104l-11 13M130 101c3-9 18-4 11 5l-10 11h13",
               RED[2], 4.5)
    glint(d, (22, 40, 9), (140, 26, 11))
    return d


def chest_lid(d, body, trim, is_open):
    if is_open:
        d.inked("M34 100L22 34Q110 6 198 34L186 100Z", d.down(10, 110, trim))
        d.inked("M46 96L37 43Q110 22 183 43L174 96Z",
                d.down(20, 90, [body[2], DARK[2]]), 1.5)
        d.inked("M34 94H186L202 116H18Z", DARK[2])
        d.glow(110, 92, 84, "#ffd866", .85)
        return
    d.inked("M18 116V92Q18 44 62 44H158Q202 44 202 92V116Z",
            d.down(36, 130, body))
    d.line("M24 70H196M19 92H201", body[2], 2, .7)
    d.line("M66 53H154", WHITE, 4, .35)
    for x in (42, 158):
        d.inked(box(x, 42, 20, 74, 5), d.down(36, 130, trim), 2)
        for y in (58, 88):
            d.inked(disc(x + 10, y, 2.6), trim[0], 1)


def chest(body, trim, jewel, is_open):
    d = Drawing(220, 200)
    d.fill("M4 186a106 12 0 1 0 212 0a106 12 0 1 0-212 0Z", INK, .45)
    chest_lid(d, body, trim, is_open)
    d.inked("M20 116H200L192 186H28Z", d.down(90, 200, body))
    d.line("M24 144H196M27 165H193", body[2], 2, .7)
    d.wear(30, 126, 160, 56, 50, body[0])
    for x in (42, 158):
        d.inked(box(x, 118, 20, 70, 3), d.down(100, 200, trim), 2)
        for y in (142, 172):
            d.inked(disc(x + 10, y, 2.6), trim[0], 1)
    d.inked(box(14, 109, 192, 15, 5), d.down(104, 128, trim))
    d.inked("M88 102H132V134L110 152L88 134Z", d.down(96, 156, trim))
    d.inked(star(110, 124, 16, 7.5), d.down(108, 140, jewel), 1.5)
    return d


def wheel():
    """Six sectors, the first one at the top."""
    d = Drawing(360, 360)
    for sector, paint in enumerate((RED, CREAM, TEAL, PURPLE, GOLD, GREEN)):
        rim = [polar(180, 180, 176, sector * 60 + turn)
               for turn in range(-30, 31, 5)]
        d.inked(points([(180, 180), *rim]),
                d.outward(180, 180, 200, [paint[2], paint[1], paint[0]]), 2)
    for turn in range(30, 390, 60):
        x, y = polar(180, 180, 174, turn)
        d.inked_line(f"M180 180L{x:.1f} {y:.1f}", GOLD[1], 3, 1.5)
    d.wear(60, 60, 240, 240, 160, CREAM[0], .2)
    return d


def wheel_rim():
    d = Drawing(420, 420)
    d.inked(disc(210, 210, 205) + disc(210, 210, 170), d.down(0, 460, GOLD))
    d.inked(disc(210, 210, 199) + disc(210, 210, 176), d.down(0, 460, RED), 1)
    for turn in range(0, 360, 20):
        d.bulb(*polar(210, 210, 187.5, turn), 5.5)
    return d


def wheel_pointer():
    d = Drawing(56, 76)
    d.inked("M28 72L8 32A22 22 0 1 1 48 32Z", d.down(0, 80, GOLD), 3)
    d.inked(disc(28, 24, 10), d.down(12, 36, BLUE), 1.5)
    return d


def drawings():
    made = {"experience_bag": bag(TEAL, False), "double_bag": bag(RED, True),
            "wheel": wheel(), "wheel_rim": wheel_rim(),
            "wheel_pointer": wheel_pointer()}
    for size, pieces in enumerate(HEAPS):
        made[f"diamonds_{size}"] = heap(icons.diamond, pieces)
        made[f"gold_{size}"] = heap(icons.gold, pieces)
    for name, paints in {"wood": (WOOD, IRON, GOLD),
                         "copper": (TEAL, COPPER, CREAM),
                         "gold": (RED, GOLD, BLUE)}.items():
        made[f"chest_{name}"] = chest(*paints, False)
        made[f"chest_{name}_open"] = chest(*paints, True)
    return made


if __name__ == "__main__":
    for picture, drawing in drawings().items():
        drawing.save(f"ui/rewards/{picture}.svg")
