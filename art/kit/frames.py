"""Frames, cards, ribbons, buttons and bars: the shapes that stretch."""

from kit.svg import (BLUE, CREAM, DARK, GOLD, GREEN, GREY, INK, PAPER, PURPLE,
                     RED, TEAL, WHITE, Drawing, box, disc, points, polar, star)

PAINTS = {"red": RED, "gold": GOLD, "green": GREEN, "teal": TEAL,
          "purple": PURPLE, "grey": GREY}


def dialog():
    """A lacquered marquee frame with bulbs; its middle is open."""
    d = Drawing(168, 168, (48, 48, 48, 48), tile=True)
    for inset in range(27, 39, 2):
        span = 168 - 2 * inset
        d.fill(box(20, 20, 128, 128) + box(inset, inset, span, span, 8),
               INK, .1)
    bands = [(2, 20, INK), (4.5, 18, GOLD[2]), (5.5, 17, GOLD[1]),
             (8, 15, "#5c0e1a"), (9.5, 14, "#b3222a"), (19, 9, RED[2]),
             (23, 7, GOLD[1]), (25, 6, GOLD[2]), (26, 5, INK)]
    for inset, radius, paint in bands:
        span = 168 - 2 * inset
        d.fill(box(inset, inset, span, span, radius)
               + box(28, 28, 112, 112, 4), paint)
    for turn in range(4):
        with d.moved(f"rotate({turn * 90} 84 84)"):
            d.wear(36, 6, 96, 18, 26, CREAM[1], .3, .9)
            for x in (66, 102):
                d.bulb(x, 16, 4.2)
            d.inked(disc(19, 19, 16), d.outward(19, 19, 17, GOLD), 2)
            d.inked(disc(19, 19, 11), RED[2], .8)
            d.fill(star(19, 19, 9.5, 4), CREAM[1])
    return d


def card(paint, rule, rule_alpha=.8):
    """A printed card with a ruled, notch-cornered border."""
    d = Drawing(120, 120, (24, 24, 24, 24))
    d.fill(box(1, 4, 118, 116, 10), INK, .4)
    d.inked(box(3, 3, 114, 111, 8), d.down(3, 114, paint), 2)
    d.line(box(4.2, 4.2, 111.6, 108.6, 7), WHITE, 1.2, .22)
    d.line(box(9, 9, 102, 99, 7, notched=True), rule, 1.5, rule_alpha)
    for x in (10, 110):
        for y in (10, 107):
            d.fill(disc(x, y, 2), rule, rule_alpha)
            d.wear(min(x - 4, 98), min(y - 4, 96), 16, 16, 9, INK, .14)
    return d


def well():
    """A dark recess for pictures and numbers."""
    d = Drawing(64, 64, (14, 14, 14, 14))
    d.fill(box(1, 1, 62, 62, 10),
           d.down(0, 64, [(0, INK, .85), (1, INK, .6)]))
    d.line(box(1, 1, 62, 62, 10), GOLD[1], 1.4, .4)
    return d


def highlight():
    """A glowing rim to lay over the chosen card."""
    d = Drawing(72, 72, (24, 24, 24, 24))
    rim = box(9, 9, 54, 54, 9)
    for width in (17, 13, 9, 6):
        d.line(rim, GOLD[1], width, .16)
    d.line(rim, GOLD[0], 3)
    return d


def plate():
    """A brass-rimmed pill for counters."""
    d = Drawing(96, 36, (20, 0, 20, 0))
    d.inked(box(2, 2, 92, 32, 16), d.down(2, 34, GOLD), 1.8)
    d.fill(box(4.5, 4.5, 87, 27, 13.5), d.down(4, 32, [INK, DARK[1]]))
    return d


def board():
    """A long dark fascia with brass edges, for the top and bottom bars."""
    d = Drawing(192, 64, (0, 12, 0, 12), tile=True)
    d.fill(box(0, 0, 192, 64), INK)
    d.fill(box(0, 2, 192, 60), GOLD[2])
    d.fill(box(0, 2, 192, 58.5), GOLD[1])
    d.fill(box(0, 5, 192, 53), INK)
    d.fill(box(0, 6, 192, 51), DARK[1])
    for x in range(0, 192, 48):
        d.fill(box(x + 12, 6, 24, 51), DARK[0], .4)
    d.wear(2, 8, 188, 46, 70, CREAM[1], .08)
    return d


def ticket(paint, rule):
    """An admission ticket with perforated ends."""
    d = Drawing(160, 72, (28, 0, 28, 0))
    right, left = "v4a3 3 0 0 0 0 6" * 4, "v-4a3 3 0 0 0 0 -6" * 4
    shape = (f"M14 3H146a11 11 0 0 0 11 10{right}v4a11 11 0 0 0 -11 10H14"
             f"a11 11 0 0 0 -11 -10{left}v-4a11 11 0 0 0 11 -10Z")
    with d.moved("translate(0 4)"):
        d.fill(shape, INK, .45)
    d.inked(shape, d.down(3, 67, paint), 1.8)
    d.line(box(14, 9, 132, 52, 7, notched=True), rule, 1.6, .8)
    d.wear(8, 14, 18, 42, 14, INK, .14)
    d.wear(134, 14, 18, 42, 14, INK, .14)
    return d


def ribbon(paint):
    """A title ribbon with folded, swallow-tailed ends."""
    d = Drawing(240, 72, (64, 0, 64, 0))
    for side in ("scale(1 1)", "matrix(-1 0 0 1 240 0)"):
        with d.moved(side):
            d.inked("M4 20H56V67H4L18 43Z", d.down(-20, 67, paint), 2.2)
            d.line("M12 25H36M12 62H52", GOLD[1], 1.4, .8)
            d.inked("M34 54H56V67Z", DARK[2], 1)
    d.inked(box(34, 4, 172, 51, 3), d.down(-8, 66, paint), 2.2)
    d.line("M35 10H205M35 49H205", GOLD[0], 1.8, .85, "butt")
    for x in (50, 190):
        d.inked(star(x, 30, 8, 3.4), GOLD[0], .8)
        d.wear(x - 12, 12, 24, 34, 16, CREAM[1], .22)
    return d


def banner():
    """A hanging pennant."""
    d = Drawing(120, 140, (0, 24, 0, 44))
    d.inked("M10 8H110V112L60 136L10 112Z", d.down(-40, 150, RED), 2.2)
    d.line("M17 18H103V107L60 128L17 107Z", GOLD[1], 1.8)
    d.inked_line("M5 8H115", d.down(4, 12, GOLD), 6, 2)
    return d


def awning():
    """A scalloped tent valance that repeats sideways."""
    d = Drawing(96, 56, (0, 0, 0, 0), tile=True)
    flap = "M{} -4V26a24 22 0 0 0 48 0V-4Z"
    for x in (0, 48):
        with d.moved("translate(0 7)"):
            d.fill(flap.format(x), INK, .35)
    for x, paint in ((0, RED), (48, CREAM)):
        d.fill(flap.format(x), d.down(0, 48, [paint[2], paint[1], paint[1]]))
        d.line(f"M{x + 4} 26a20 17.5 0 0 0 40 0", GOLD[1], 2)
        d.wear(x + 6, 2, 36, 34, 22, INK, .16)
    for x in (0, 48):
        d.line(f"M{x} 0V26a24 22 0 0 0 48 0V0", INK, 2)
    return d


def bubble():
    """A speech board with its tail at the bottom left."""
    d = Drawing(120, 96, (56, 20, 20, 36))
    d.inked("M15 3H105a12 12 0 0 1 12 12V64a12 12 0 0 1 -12 12H52L26 93L32 76"
            "H15a12 12 0 0 1 -12 -12V15a12 12 0 0 1 12 -12Z",
            d.down(0, 120, CREAM))
    d.line(box(9, 9, 102, 61, 7), RED[1], 1.4, .7)
    return d


def button(paint):
    """An enamel button in a brass rim."""
    d = Drawing(128, 60, (28, 0, 28, 0))
    d.fill(box(1, 6, 126, 54, 15), INK, .45)
    d.inked(box(3, 2.5, 122, 52, 13), d.down(0, 50, GOLD), 2.2)
    d.inked(box(7.5, 7, 113, 43, 9), paint[2], 1.1)
    d.fill(box(7.5, 7, 113, 39, 9), d.down(0, 70, paint))
    d.fill(box(10, 9, 108, 16, 7),
           d.down(9, 25, [(0, WHITE, .38), (1, WHITE, .05)]))
    for x in (16, 112):
        d.fill(star(x, 28, 4.6, 1.7, 4), CREAM[0], .8)
        d.wear(x - 7, 10, 14, 34, 12, CREAM[1], .25, .9)
    return d


def round_button(paint):
    """A round enamel button in a studded brass rim."""
    d = Drawing(64, 64)
    d.fill(disc(32, 34, 30), INK, .45)
    d.inked(disc(32, 31, 28), d.down(2, 56, GOLD), 2.2)
    for step in range(12):
        d.fill(disc(*polar(32, 31, 25.6, step * 30), 1.1), RED[2], .7)
    d.inked(disc(32, 31, 22.2), d.down(4, 56, paint), 1.1)
    d.fill("M13 27a19.5 19.5 0 0 1 38 0Q32 21 13 27Z", WHITE, .22)
    return d


def tab(paint, rule):
    """A tab that stands on the top edge of a card."""
    d = Drawing(96, 56, (24, 0, 24, 0))
    d.inked("M3 54L7 14Q8 3 20 3H76Q88 3 89 14L93 54Z",
            d.down(-6, 66, paint), 2)
    d.line("M9 53L12.5 16Q13 9 21 9H75Q83 9 83.5 16L87 53", rule, 1.6)
    return d


def bar_track():
    """The groove that a bar's fill runs in."""
    d = Drawing(72, 24, (13, 0, 13, 0))
    d.inked(box(1.5, 1.5, 69, 21, 10.5), d.down(0, 20, GOLD), 1.4)
    d.fill(box(3.2, 3.2, 65.6, 17.6, 8.8), d.down(4, 22, [INK, DARK[1]]))
    return d


def bar_fill(paint):
    """A candy-striped fill."""
    d = Drawing(36, 16, (8, 0, 8, 0), tile=True)
    d.fill(box(0, 0, 36, 16, 8), d.down(-2, 20, paint))
    d.fill("M8 16L18 0H28L18 16Z", WHITE, .16)
    d.line("M6 4H30", WHITE, 2.4, .35)
    return d


def knob():
    """A slider's handle."""
    d = Drawing(44, 44)
    d.fill(disc(22, 24, 20), INK, .45)
    d.inked(disc(22, 21, 18), d.down(2, 38, GOLD), 2)
    d.inked(disc(22, 21, 12.5), d.down(4, 36, RED), .9)
    d.fill(star(22, 21.5, 9.5, 4), CREAM[0])
    return d


def badge(paint):
    """A starburst seal for prices and news."""
    d = Drawing(72, 72)
    d.inked(star(36, 36, 33, 27.5, 16), d.down(0, 76, paint), 2)
    d.line(disc(36, 36, 23.5), CREAM[0], 1.4, .75)
    return d


def dot(lit):
    """A page dot: one bulb."""
    d = Drawing(32, 32)
    d.inked(disc(16, 16, 7.5), GOLD[2], 1.5)
    d.bulb(16, 16, 5.3, lit)
    return d


def divider():
    """A printer's rule with a star."""
    d = Drawing(240, 16)
    d.fill("M0 8L100 6.4V9.6ZM240 8L140 6.4V9.6Z" + star(120, 8.6, 8, 3.3)
           + disc(106, 8, 2) + disc(134, 8, 2), GOLD[1])
    return d


def rays():
    """A white sunburst, to be tinted and turned."""
    d = Drawing(320, 320)
    wedges = "".join(points([(160, 160), polar(160, 160, 160, turn - 6.5),
                             polar(160, 160, 160, turn + 6.5)])
                     for turn in range(0, 360, 30))
    d.fill(wedges, d.outward(160, 160, 158, [
        (0, WHITE, .9), (.5, WHITE, .4), (1, WHITE, 0)]))
    d.glow(160, 160, 120, WHITE, .8)
    return d


def glow():
    """A soft white light, to be tinted."""
    d = Drawing(128, 128, soft=True)
    d.glow(64, 64, 64, WHITE)
    return d


def sparkle():
    """A white four-pointed glint."""
    d = Drawing(48, 48)
    d.glow(24, 24, 20, WHITE, .8)
    d.fill(star(24, 24, 23, 4, 4), WHITE)
    return d


def vignette():
    """White edges round a clear middle, to be tinted and stretched."""
    d = Drawing(128, 128, soft=True)
    d.fill(box(0, 0, 128, 128), d.outward(64, 64, 90, [
        (0, WHITE, 0), (.42, WHITE, 0), (.68, WHITE, .35), (1, WHITE, 1)]))
    return d


def drawings():
    """Return every frame by its path under assets/ui/."""
    plain = (dialog, well, highlight, plate, board, banner, awning, bubble,
             bar_track, knob, divider, rays, glow, sparkle, vignette)
    made = {recipe.__name__: recipe() for recipe in plain}
    made.update(
        card=card(PAPER, RED[2]), card_dark=card(DARK, GOLD[1], .55),
        card_red=card((RED[1], RED[2]), GOLD[1]),
        card_teal=card((TEAL[1], TEAL[2]), GOLD[0]),
        card_gold=card(GOLD, RED[2]), ticket=ticket(PAPER, RED[1]),
        ticket_red=ticket(RED, GOLD[0]), ticket_gold=ticket(GOLD, RED[2]),
        tab_on=tab(RED, GOLD[0]), tab_off=tab(DARK, GOLD[2]),
        dot_on=dot(True), dot_off=dot(False))
    for name, paint in PAINTS.items():
        for prefix, recipe in (("button", button), ("round", round_button),
                               ("ribbon", ribbon), ("badge", badge),
                               ("bar", bar_fill)):
            made[f"{prefix}_{name}"] = recipe(paint)
    made["bar_blue"] = bar_fill(BLUE)
    return {f"kit/{name}": drawing for name, drawing in made.items()}
