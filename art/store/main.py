"""Makes the gun store's pictures: art/build store[/NAME]."""

from common.project import wanted
from kit.svg import CREAM, GOLD, INK, RED, TEAL, WHITE, Drawing, disc, star


def wing():
    """A gilded wing that spreads to the left from its root at (170, 120)."""
    d = Drawing(190, 190)
    for length, paint, width in ((158, GOLD, 21), (108, CREAM, 17),
                                 (62, RED, 13)):
        for index in range(6):
            reach = length * (0.58 + 0.084 * index)
            with d.moved(f"translate(170 120) rotate({-34 + 15 * index})"):
                d.inked(f"M0 0Q{-reach * .55:.1f} {width} {-reach:.1f} 4"
                        f"Q{-reach * .75:.1f} {-width * 1.3:.1f} 0 0Z",
                        d.down(-width, width, paint))
                d.line(f"M0 0L{-reach * .8:.1f} 0", paint[2], 1.2, .7)
    return d


def ruby_star():
    """The star of the finest guns."""
    d = Drawing(64, 64)
    d.inked(star(32, 34, 28, 14), d.down(6, 58, GOLD))
    d.fill(star(32, 34, 21, 10.5), d.down(12, 54, RED))
    d.fill(disc(28, 28, 2.6), WHITE, .8)
    return d


def question():
    """Stands in an empty gun slot."""
    d = Drawing(64, 64)
    paint = d.down(6, 60, CREAM)
    d.inked_line("M20 21C20 6 45 6 45 21C45 31 32 30 32 40", paint, 8)
    d.inked(disc(32, 54, 4.5), paint)
    return d


def drum():
    """The ring-side pedestal on which things are shown."""
    d = Drawing(320, 96)
    side = "M12 28V62A148 24 0 0 0 308 62V28Z"
    d.fill("M2 68A158 27 0 0 0 318 68A158 27 0 0 0 2 68Z", INK, .45)
    d.inked(side, d.across(12, 308, (RED[2], RED[1], RED[0], RED[1], RED[2])))
    for x in (36, 76, 118, 160, 202, 244, 284):
        sag = 24 * (1 - ((x - 160) / 148) ** 2) ** .5
        d.inked(star(x, 45 + sag, 9.5, 4.4), CREAM[1], 1)
    d.inked_line("M12 62A148 24 0 0 0 308 62", GOLD[1], 4, 1.5)
    top = "M12 28A148 24 0 0 0 308 28A148 24 0 0 0 12 28Z"
    d.inked(top, d.down(4, 52, TEAL[::-1]))
    d.inked_line(top, GOLD[1], 4, 1.5)
    return d


PICTURES = {"wing": wing, "ruby_star": ruby_star, "question": question,
            "drum": drum}

if __name__ == "__main__":
    for name in wanted(list(PICTURES)):
        PICTURES[name]().save(f"ui/store/{name}.svg")
