"""The common icons, each 64 units square."""

from kit.svg import (BLUE, CREAM, DARK, GOLD, GREEN, GREY, INK, PURPLE, RED,
                     TEAL, WHITE, Drawing, box, disc, points, polar, star)

# Signs for buttons: (path, stroke width or 0 when filled, paint).
SIGNS = {
    "tick": ("M12 34L26 48L52 16", 11, GREEN),
    "close": ("M16 16L48 48M48 16L16 48", 11, CREAM),
    "plus": ("M32 12V52M12 32H52", 12, CREAM),
    "minus": ("M12 32H52", 12, CREAM),
    "back": ("M6 28L28 9V20Q58 20 57 54Q48 36 28 37V48Z", 0, CREAM),
    "play": ("M18 9L55 32L18 55Z", 0, CREAM),
    "pause": (box(14, 11, 13, 42, 3) + box(37, 11, 13, 42, 3), 0, CREAM),
    "home": ("M32 7L59 32H51V55H38V39H26V55H13V32H5Z", 0, CREAM),
    "restart": ("M55 35A23 23 0 1 1 46 15L52 8L56 31L33 29L39 23"
                "A12.5 12.5 0 1 0 44.5 35Z", 0, CREAM),
    "arrow_left": ("M6 32L32 8V22H57V42H32V56Z", 0, GOLD),
    "arrow_right": ("M58 32L32 8V22H7V42H32V56Z", 0, GOLD),
    "arrow_up": ("M32 6L8 32H22V57H42V32H56Z", 0, GREEN),
    "arrow_down": ("M32 58L8 32H22V7H42V32H56Z", 0, GOLD),
    "bolt": ("M38 5L12 36H28L24 59L52 25H35Z", 0, GOLD),
    "heart": ("M32 56C-10 28 12 -4 32 19C52 -4 74 28 32 56Z", 0, RED),
    "infinity": ("M32 32C20 14 8 22 8 32S20 50 32 32S56 22 56 32S44 50 32 32",
                 7, CREAM),
    "star_empty": (star(32, 34, 29, 14), 0, DARK),
}


def sign(path, width, paint):
    """One flat shape with an ink outline."""
    d = Drawing(64, 64)
    if width:
        d.inked_line(path, d.down(8, 62, paint), width, 3)
    else:
        d.inked(path, d.down(8, 62, paint), 3)
    return d


def coin(d, x, y, r):
    """Draw a gold coin stamped with a star."""
    d.inked(disc(x, y, r), d.down(y - r, y + r, GOLD))
    d.fill(disc(x, y, r * .76), d.down(y - r, y + r, [GOLD[2], GOLD[1]]))
    d.fill(star(x, y + r * .12, r * .6, r * .27), "#8a4a0c")
    d.fill(star(x, y + r * .03, r * .6, r * .27), GOLD[0])


def gold(d):
    coin(d, 32, 32, 27)
    d.fill(star(15, 14, 9, 2, 4), WHITE)


def gold_pile(d):
    for x, y in ((32, 19), (17, 38), (47, 38), (32, 46)):
        coin(d, x, y, 14)


def diamond(d):
    d.inked("M17 10H47L60 26L32 58L4 26Z", BLUE[1])
    for facet, paint in (("M17 10L21 26H4ZM32 10L43 26H21Z", BLUE[0]),
                         ("M17 10H32L21 26Z", WHITE),
                         ("M47 10L60 26H43ZM21 26H43L32 58Z", "#6fd3fb"),
                         ("M43 26H60L32 58Z", BLUE[2])):
        d.fill(facet, paint)
    d.fill(star(50, 13, 10, 2, 4), WHITE)


def experience(d):
    d.inked(star(32, 32, 29, 24, 10), d.down(2, 62, PURPLE))
    d.inked_line("M17 23L29 41M29 23L17 41M37 41V23H42a5.5 5.5 0 0 1 0 11"
                 "H37", CREAM[0], 4.6, 1.8)


def chip(d):
    d.inked("M9 18H22C14 1 42 1 34 18H47V31C64 23 64 51 47 43V57H34"
            "C41 41 15 41 22 57H9V43C25 50 25 24 9 31Z", d.down(4, 62, TEAL))
    d.line("M13 26V22H25M36 22H43", WHITE, 2, .6)
    d.fill(star(34, 34, 7, 3), CREAM[0])


def lock(d):
    d.inked_line("M20 30V20a12 12 0 0 1 24 0V30", d.down(0, 50, GREY), 7)
    d.inked(box(10, 28, 44, 31, 6), d.down(24, 60, GOLD))
    d.fill("M29.5 44a5 5 0 1 1 5 0L36 53H28Z", INK)


def full_star(d):
    d.inked(star(32, 34, 29, 14), d.down(4, 66, GOLD))
    for turn in range(0, 360, 72):
        d.fill(points([(32, 34), polar(32, 34, 29, turn),
                       polar(32, 34, 14, turn + 36)]), GOLD[2], .45)


def video(d):
    d.inked(box(5, 12, 54, 40, 6), d.down(10, 60, CREAM))
    for x in range(10, 54, 10):
        d.fill(box(x, 15, 5, 4) + box(x, 45, 5, 4), INK)
    d.inked("M26 23L42 32L26 41Z", RED[1], 1)


def clock(d):
    d.inked(box(26, 4, 12, 8, 2), GOLD[1])
    d.inked(disc(32, 36, 24), d.down(10, 60, GOLD))
    d.inked(disc(32, 36, 18), d.down(18, 70, CREAM), 1)
    for turn in range(0, 360, 90):
        d.fill(disc(*polar(32, 36, 14.5, turn), 1.5), RED[1])
    d.line("M32 25V36L40 41", INK, 3.5)


def gift(d):
    d.inked_line("M32 19C20 0 8 16 32 19C44 0 56 16 32 19", GOLD[1], 4.5)
    d.inked(box(11, 30, 42, 28, 3), d.down(10, 62, RED))
    d.inked(box(7, 20, 50, 12, 3), d.down(18, 44, RED))
    d.inked(box(27, 20, 10, 38), d.down(16, 64, GOLD), 1)


def skull(d):
    d.inked("M32 5C54 5 60 24 55 36Q53 43 46 45V54Q46 58 41 58H23Q18 58 18 54"
            "V45Q11 43 9 36C4 24 10 5 32 5Z", d.down(4, 62, CREAM))
    d.fill("M14 26L29 31Q28 40 20 39Q13 37 14 26Z"
           "M50 26L35 31Q36 40 44 39Q51 37 50 26ZM32 38L36 46H28Z", INK)
    d.fill(disc(22, 34, 2.3) + disc(42, 34, 2.3), RED[0])
    d.line("M25 51V58M32 51V58M39 51V58M38 6L35 13L39 17", INK, 2)


def hand(d):
    """A ringmaster's glove; the finger's tip is at (24, 3)."""
    d.inked("M19 9a5 5 0 0 1 10 0V23a4.5 4.5 0 0 1 9 2a4.3 4.3 0 0 1 "
            "8.5 2a4 4 0 0 1 8 2V40Q54 48 48 52H25Q17 46 9 35"
            "C6 29 13 26 19 35Z", d.down(10, 70, CREAM), 2)
    d.line("M29 23V31M38 25V32M46.5 27V33", INK, 1.5)
    d.line("M31 39L32 46M37 39V46M43 39L42 46", CREAM[2], 1.6)
    d.inked(box(22, 52, 29, 9, 2), d.down(50, 62, RED), 2)
    d.fill(disc(45, 56.5, 2), GOLD[0])


def gear(d):
    teeth = [polar(32, 32, radius, turn + offset)
             for turn in range(0, 360, 45)
             for radius, offset in ((20, -15), (28, -9), (28, 9), (20, 15))]
    d.inked(points(teeth) + disc(32, 32, 10), d.down(4, 62, CREAM))


def sound(d):
    d.inked("M7 24H18L33 10V54L18 40H7Z", d.down(8, 62, CREAM))
    d.inked_line("M42 24Q47 32 42 40M50 15Q62 32 50 49", CREAM[1], 4)


def target(d):
    d.inked_line(disc(32, 32, 19) + "M32 6V20M32 44V58M6 32H20M44 32H58",
                 d.down(4, 64, CREAM), 5)
    d.inked(disc(32, 32, 4), RED[0], 2)


def tasks(d):
    d.inked(box(11, 8, 42, 51, 4), d.down(8, 64, CREAM))
    d.inked(box(22, 4, 20, 9, 3), GOLD[1], 2)
    for y in (24, 36, 48):
        d.line(f"M17 {y}l3 3l5 -7", RED[1], 3)
        d.line(f"M31 {y}H46", DARK[0], 3)


def calendar(d):
    d.inked(box(7, 11, 50, 47, 5), d.down(16, 66, CREAM))
    d.inked("M7 24V16q0 -5 5 -5H52q5 0 5 5V24Z", RED[1], 1)
    d.inked_line("M20 6V15M44 6V15", GOLD[1], 4, 2)
    d.line("M24 32H40L30 51", RED[2], 6)


def wheel(d):
    d.inked(disc(32, 34, 26), d.down(6, 60, GOLD))
    for index, paint in enumerate((RED, CREAM, TEAL, CREAM) * 2):
        rim = [polar(32, 34, 21, index * 45 + step * 9) for step in range(6)]
        d.fill(points([(32, 34), *rim]), paint[1])
    d.line(disc(32, 34, 21), INK, 1.5)
    d.inked(disc(32, 34, 4.5), GOLD[1], 1.5)
    d.inked("M25 4H39L32 19Z", RED[0], 2)


def pistol(d):
    d.inked("M13 26H31L27 35L23 54H8L14 33Z", d.down(10, 56, RED))
    d.line("M39 28Q40 39 26 38", INK, 4)
    d.inked("M7 17H11L12 13H16V17H53V13H57L59 17V29H9Z", d.down(12, 40, CREAM))
    d.line("M15 20V26M19 20V26M34 23H55", INK, 1.5, .7)


def tent(d):
    d.inked("M32 15V4L44 8L33 11Z", GOLD[1], 1.8)
    d.inked("M12 35H52L55 58H9Z", CREAM[1])
    d.fill("M19 35H26L24 58H16ZM38 35H45L48 58H40Z", RED[1])
    d.fill("M32 39Q34 51 40 58H24Q30 51 32 39Z", INK)
    d.inked("M32 14Q42 29 59 36H5Q22 29 32 14Z", RED[1])
    d.fill("M32 14L27 36H17ZM32 14L47 36H37Z", CREAM[1])


def alert(d):
    d.inked(disc(32, 32, 27), CREAM[0])
    d.fill(disc(32, 32, 23), d.down(6, 62, RED))
    d.fill("M27 15H37L35 37H29Z" + disc(32, 45, 4.4), CREAM[0])


def drawings():
    """Return every icon by its path under assets/ui/."""
    made = {name: sign(*recipe) for name, recipe in SIGNS.items()}
    recipes = {recipe.__name__: recipe for recipe in (
        gold, gold_pile, diamond, experience, chip, lock, video, clock, gift,
        skull, hand, gear, sound, target, tasks, calendar, wheel, pistol,
        tent, alert)}
    for name, recipe in {**recipes, "star": full_star}.items():
        made[name] = Drawing(64, 64)
        recipe(made[name])
    return {f"icons/{name}": drawing for name, drawing in made.items()}
