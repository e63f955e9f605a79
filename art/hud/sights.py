"""Cross-hairs, the scope, markers, and the strips of bars and boards."""

from kit.svg import (DARK, GOLD, INK, RED, WHITE, Drawing, box, disc, points,
                     polar, star)

MIDDLE = 48  # of a cross-hair
NIGHT = "#07040a"


def spokes(middle, inner, outer, angles):
    """Return the path data of lines that point at a square's middle."""
    return "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(
        *polar(middle, middle, inner, a), *polar(middle, middle, outer, a))
        for a in angles)


def arcs(middle, radius, span, angles):
    """Return the path data of arcs of `span` degrees round those angles."""
    return "".join("M{:.1f} {:.1f}A{r} {r} 0 0 1 {:.1f} {:.1f}".format(
        *polar(middle, middle, radius, a - span / 2),
        *polar(middle, middle, radius, a + span / 2), r=radius)
        for a in angles)


UPRIGHT, SLANTED = range(0, 360, 90), range(45, 360, 90)

# Each kind's lines, for how far it has opened.
CROSS_HAIRS = {
    "cross": lambda gap: spokes(MIDDLE, 8 + gap, 19 + gap, UPRIGHT),
    "x": lambda gap: spokes(MIDDLE, 9 + gap, 20 + gap, SLANTED),
    "circle": lambda gap: (arcs(MIDDLE, 26, 62, SLANTED)
                           + spokes(MIDDLE, 22, 30, UPRIGHT)),
    "flower": lambda gap: (arcs(MIDDLE, 14 + gap, 56, (60, 180, 300))
                           + spokes(MIDDLE, 10 + gap, 21 + gap, (0, 120, 240))),
}


def cross_hair(lines):
    d = Drawing(96, 96)
    d.line(lines, INK, 4.8, .75)
    d.line(lines, WHITE, 2.2)
    d.inked(disc(MIDDLE, MIDDLE, 1.8), RED[0], 1)
    return d


def hit_marker():
    d = Drawing(96, 96)
    for a in SLANTED:
        d.inked(points(polar(MIDDLE, MIDDLE, r, a + off) for r, off in
                       ((13, 0), (29, -7), (34, 0), (29, 7))), RED[0], 1.2)
    return d


def lock():
    d = Drawing(96, 96)
    d.inked_line(arcs(MIDDLE, 34, 58, SLANTED), RED[0], 4, 1.5)
    for a in UPRIGHT:
        d.inked(points(polar(MIDDLE, MIDDLE, r, a + off) for r, off in
                       ((26, 0), (43, -9), (43, 9))), GOLD[1], 1.5)
    return d


def scope():
    d = Drawing(540, 540)
    d.fill(disc(270, 270, 256), d.outward(270, 270, 256, [
        (0, NIGHT, 0), (.72, "#0f555f", .04), (.9, NIGHT, .3), (1, NIGHT, .9)]))
    d.fill(box(0, 0, 540, 540) + disc(270, 270, 254), NIGHT)
    d.line(disc(270, 270, 257), d.down(0, 540, GOLD), 7)
    d.line(disc(270, 270, 252), INK, 3)
    d.line(spokes(270, 240, 251, range(0, 360, 10)), GOLD[0], 1.2, .6)
    marks = "".join(f"M{270 + at} 265v10M265 {270 + at}h10"
                    for at in range(-120, 121, 30) if at)
    hairs = spokes(270, 12, 250, UPRIGHT) + marks
    d.line(hairs, WHITE, 3, .3)
    d.line(hairs, INK, 1.4)
    d.line(spokes(270, 150, 250, UPRIGHT), INK, 6)
    return d


def gauge():
    """The ring that the skill's fury fills; white, to be tinted."""
    d = Drawing(100, 100)
    d.line(disc(50, 50, 43), WHITE, 7)
    return d


def pad():
    """The see-through ground of a lesser control."""
    d = Drawing(80, 80)
    d.fill(disc(40, 40, 36), d.down(4, 76, DARK), .7)
    d.line(disc(40, 40, 36), INK, 6, .85)
    d.line(disc(40, 40, 36), d.down(0, 80, GOLD), 3)
    d.line(arcs(40, 30, 80, (0,)), WHITE, 2, .18)
    return d


def burst():
    d = Drawing(120, 72)
    with d.moved("translate(0 .6) scale(1 .59)"):
        d.inked(star(60, 60, 56, 38, 11), d.down(0, 130, RED))
        d.line(star(60, 60, 46, 32, 11), GOLD[1], 2, .8)
    return d


def strip(stops):
    """A vertical gradient that stretches to any size."""
    d = Drawing(32, 32, soft=True)
    d.fill(box(0, 0, 32, 32), d.down(0, 32, stops))
    return d


def hazard():
    """Warning tape that repeats sideways."""
    d = Drawing(48, 24, border=(0, 0, 0, 0), tile=True)
    d.fill(box(0, 0, 48, 24), d.down(-10, 34, GOLD))
    d.fill("M0 24L24 0H48L24 24Z", INK)
    d.line("M0 1H48M0 23H48", INK, 2, cap="butt")
    return d


def drawings():
    """Return every picture by its name."""
    made = {f"aim_{kind}_{step}": cross_hair(lines(step * 6))
            for kind, lines in CROSS_HAIRS.items() for step in range(3)}
    for recipe in (hit_marker, lock, scope, gauge, pad, burst, hazard):
        made[recipe.__name__] = recipe()
    made["bar"] = strip(["#ffffff", "#e6e6e6", "#9c9c9c"])
    made["dusk"] = strip([(0, NIGHT, 0), (.5, NIGHT, .75), (1, NIGHT, .92)])
    return made
