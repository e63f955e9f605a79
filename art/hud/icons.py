"""Signs for the controls, skills and crate rewards, each 64 units square."""

from kit import icons as kit
from kit.svg import (BLUE, CREAM, GOLD, GREY, INK, RED, WHITE, Drawing, box,
                     disc, star)

PINK = ("#ffd0cf", "#f793a4", "#c4566f")
FUR = ("#f0b765", "#c47b32", "#74401a")


def bullet(d):
    d.inked("M23 27Q23 11 32 4Q41 11 41 27Z", d.across(22, 44, FUR))
    d.inked(box(22, 27, 20, 27, 1), d.across(20, 44, GOLD))
    d.inked(box(20, 54, 24, 6, 2), GOLD[1], 2)
    d.line("M27 32V49", WHITE, 2.5, .8)


def fire(d):
    d.inked(star(32, 32, 31, 19, 9), d.down(0, 70, CREAM), 1.6)
    d.fill(star(32, 32, 23, 14, 9), RED[0], .55)
    with d.moved("rotate(40 32 32) translate(5 5) scale(.85)"):
        bullet(d)


def reload(d):
    for turn in (0, 180):
        with d.moved(f"rotate({turn} 32 32)"):
            d.inked("M4 30A28 28 0 0 1 51 11L56 6L59 26L39 23L45 17"
                    "A20 20 0 0 0 12 30Z", CREAM[0], 2)
    with d.moved("translate(16 16) scale(.5)"):
        bullet(d)


def swap(d):
    with d.moved("translate(9 12) scale(.72)"):
        kit.pistol(d)
    for turn in (0, 180):
        with d.moved(f"rotate({turn} 32 32)"):
            d.inked("M14 7H42V2L54 9.5L42 17V12H14Z", GOLD[1], 1.8)


def turn(d):
    d.inked("M5 24L27 6V17Q56 16 56 56H42Q43 31 27 31V42Z",
            d.down(6, 66, CREAM), 3)


def alarm_bomb(d):
    for x in (15, 49):
        d.inked(disc(x, 15, 9), d.down(4, 28, GOLD))
    d.inked_line("M19 52L14 59M45 52L50 59", GOLD[1], 3)
    d.inked(disc(32, 35, 22), d.down(12, 58, RED))
    d.inked(disc(32, 35, 15), CREAM[0], 1.2)
    d.line("M32 24V35L40 40", INK, 3.5)


def twin_pistols(d):
    for place in ("translate(46 -4) scale(-.74 .74)",
                  "translate(17 20) scale(.74)"):
        with d.moved(place):
            kit.pistol(d)


def ice(d):
    arm = "M32 32V5M23 10L32 18L41 10"
    for paint, width in ((INK, 10), (BLUE[0], 5), (WHITE, 1.6)):
        for degrees in range(0, 360, 60):
            with d.moved(f"rotate({degrees} 32 32)"):
                d.line(arm, paint, width)


def lock_on(d):
    with d.moved("translate(10 10) scale(.69)"):
        kit.skull(d)
    d.inked_line("M5 18V5H18M46 5H59V18M59 46V59H46M18 59H5V46", RED[0], 4.5, 2)


def pig(d):
    d.inked("M9 26L6 6L26 13ZM55 26L58 6L38 13Z", PINK[2])
    d.inked(disc(32, 35, 25), d.down(10, 70, PINK))
    d.inked(box(20, 34, 24, 16, 8), PINK[1], 1.8)
    d.fill(disc(27, 42, 2.6) + disc(37, 42, 2.6) + disc(21, 27, 3.4)
           + disc(43, 27, 3.4), INK)
    d.fill(disc(20, 26, 1.1) + disc(42, 26, 1.1), WHITE)


def dog(d):
    d.inked("M11 30L9 4L28 15H36L55 4L53 30Q56 56 32 59Q8 56 11 30Z",
            d.down(0, 80, FUR))
    d.fill("M14 21L13 11L22 16ZM50 21L51 11L42 16Z", FUR[2])
    d.fill("M32 24Q36 36 44 44Q44 57 32 57Q20 57 20 44Q28 36 32 24Z", CREAM[0])
    d.inked(box(28, 50, 8, 10, 4), RED[0], 1.2)
    d.line("M24 48Q29 53 32 46Q35 53 40 48", INK, 1.8)
    d.fill(box(26, 38, 12, 8, 4) + disc(22, 30, 3.4) + disc(42, 30, 3.4), INK)
    d.fill(disc(21, 29, 1.1) + disc(41, 29, 1.1), WHITE)


def threat(d):
    """Two chevrons that point right; white, to be tinted."""
    d.inked("M6 6H18L36 32L18 58H6L24 32ZM29 6H41L59 32L41 58H29L47 32Z",
            d.down(6, 110, (WHITE, GREY[0])))


def drawings():
    """Return every sign by its name."""
    made = {}
    for recipe in (bullet, fire, reload, swap, turn, alarm_bomb, twin_pistols,
                   ice, lock_on, pig, dog, threat):
        made[recipe.__name__] = Drawing(64, 64)
        recipe(made[recipe.__name__])
    return made
