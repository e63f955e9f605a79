"""Full-screen backgrounds: drawn as shapes, then aged like an old print.

They are 21:9; narrower screens show their middle.
"""

import io
import random
import subprocess

import numpy as np
from PIL import Image
from scipy.ndimage import gaussian_filter

from kit.svg import (CREAM, GOLD, INK, RED, TEAL, Drawing, box, disc, points,
                     polar, star)

WIDTH, HEIGHT = 1260, 540
MIDDLE = WIDTH / 2
WHOLE = box(0, 0, WIDTH, HEIGHT)


def rasterise(drawing, zoom):
    """Return a drawing as a Pillow image."""
    png = subprocess.run(["rsvg-convert", "--zoom", str(zoom)], check=True,
                         input=drawing.text().encode(), capture_output=True)
    return Image.open(io.BytesIO(png.stdout))


def aged(drawing, zoom=1.6):
    """Return the drawing with stains, canvas grain and dark corners."""
    pixels = np.asarray(rasterise(drawing, zoom).convert("RGB"), float)
    rows, columns = pixels.shape[:2]
    chance = np.random.default_rng(7)

    def noise(blur):
        field = gaussian_filter(chance.normal(size=(rows, columns)), blur)
        return field / field.std()

    light = (1 + .05 * noise(40) + .025 * noise(7) + .022 * noise((.5, 3))
             + .022 * noise((3, .5)))
    y, x = np.ogrid[-1:1:rows * 1j, -1:1:columns * 1j]
    light *= 1 - .55 * np.clip((x * x + y * y * .6) * .75, 0, 1)
    rubbed = np.clip(noise(1.2) + .6 * noise(25) - 3.1, 0, .5)[..., None]
    pixels = pixels * light[..., None]
    pixels += (np.array([220, 190, 150]) - pixels) * rubbed * .35
    return Image.fromarray(pixels.clip(0, 255).astype(np.uint8))


def sunburst(d, x, y, step, paint, alpha=1):
    """Draw every other wedge round a point."""
    for turn in np.arange(-step / 4, 360 - step / 4, step):
        d.fill(points([(x, y), polar(x, y, 1500, turn),
                       polar(x, y, 1500, turn + step / 2)]), paint, alpha)


def garland(d, start, end, sag, count, flags=False):
    """Hang a string of bulbs, or of flags, between two points."""
    along = [(start[0] + (end[0] - start[0]) * t,
              start[1] + (end[1] - start[1]) * t + 4 * sag * t * (1 - t))
             for t in np.linspace(0, 1, count)]
    d.line(points(along)[:-1], INK, 2)
    for index, ((x, y), after) in enumerate(zip(along, along[1:])):
        if flags:
            tip = ((x + after[0]) / 2, (y + after[1]) / 2 + 30)
            d.inked(points([(x, y), after, tip]),
                    (RED[2], GOLD[2], TEAL[2])[index % 3], .8)
        else:
            lit = index % 7 != 4
            d.glow(x, y + 5, 34, "#ff9d2e", .35 * lit)
            d.bulb(x, y + 5, 3.8, lit)


def big_top(d, x, ground, scale, dark, pale):
    """Draw a striped tent with a lit doorway."""
    with d.moved(f"translate({x} {ground}) scale({scale})"):
        d.line("M0 -170V-212", INK, 3)
        d.fill("M0 -212q18 -2 38 10q-20 2 -38 10Z", dark)
        for index, left in enumerate(range(-150, 150, 25)):
            right, paint = left + 25, pale if index % 2 else dark
            d.fill(points([(left * .9, -75), (right * .9, -75),
                           (right * .96, 0), (left * .96, 0)]), paint)
            d.fill(box(left * .9, -75, 22.5, 24), INK, .45)
            d.inked(f"M0 -175Q{left * .35} -110 {left} -76q12.5 20 25 0"
                    f"Q{right * .35} -110 0 -175Z", paint, .5)
        d.glow(0, -14, 90, "#ff9d2e", .6)
        d.inked("M0 -58Q8 -20 30 0H-30Q-8 -20 0 -58Z", d.down(-58, 0, GOLD), 1)
        for left in range(-150, 151, 25):
            d.bulb(left, -75, 2.2)


def big_wheel(d, x, y, radius, paint):
    """Draw a big wheel against the sky."""
    d.line(disc(x, y, radius) + disc(x, y, radius * .84)
           + disc(x, y, radius * .35), paint, 3.5)
    d.line(f"M{x - 80} 520L{x} {y}L{x + 80} 520", paint, 10)
    for turn in range(8, 368, 30):
        end_x, end_y = polar(x, y, radius, turn)
        d.line(f"M{x} {y}L{end_x:.1f} {end_y:.1f}v12", paint, 2.5)
        d.fill(f"M{end_x - 14:.1f} {end_y + 14:.1f}q14 -14 28 0h-3v8h3"
               "q0 13 -14 13t-14 -13h3v-8Z", paint)
        for part, offset in ((1, 0), (1, 15), (.6, 0)):
            d.bulb(*polar(x, y, radius * part, turn + offset), 2.3)


def shambler(d, x, y, scale):
    """Draw one of the dead in silhouette; a negative scale faces left."""
    with d.moved(f"translate({x} {y}) scale({scale} {abs(scale)})"):
        d.line("M-2 -38L-9 -19L-18 -2M1 -38L9 -21L7 0h6", INK, 8)
        d.line("M-1 -40Q-2 -56 6 -63", INK, 17)
        d.line("M8 -63L24 -58L38 -61l4 5M6 -57L20 -48L33 -49l3 5", INK, 5)
        d.fill(disc(14, -77, 9), INK)
        d.glow(17, -78, 9, "#c6ff5a", .7)
        d.fill(disc(14.5, -78, 1.5) + disc(20, -77, 1.3), "#eaffb0")


def night():
    """The fairground under the moon."""
    d = Drawing(WIDTH, HEIGHT)
    chance = random.Random(3)
    d.fill(WHOLE, d.down(0, 470, ["#15112f", "#2f1d52", "#7a2f5e", "#e0704a"]))
    sunburst(d, MIDDLE, 470, 12, CREAM[1], .035)
    for _ in range(90):
        size = chance.uniform(1, 3.6)
        d.fill(star(chance.uniform(0, WIDTH), chance.uniform(0, 290), size,
                    size / 3, 4), CREAM[0], chance.uniform(.3, .9))
    d.glow(985, 130, 220, "#b8f0c8", .45)
    d.fill(disc(985, 130, 62), d.outward(970, 112, 90, ["#fbffe0", "#b4d4a4"]))
    d.fill(disc(962, 112, 12) + disc(1008, 146, 16) + disc(972, 160, 7)
           + disc(1006, 98, 6), "#7fa888", .35)
    for x, y, length in ((880, 168, 190), (990, 186, 200), (90, 120, 240)):
        d.line(f"M{x} {y}h{length}M{x + 40} {y - 10}h{length / 2}",
               "#452659", 14, .85)
    for x in range(0, WIDTH, 42):
        top = chance.uniform(385, 425)
        d.fill(f"M{x} 540V{top:.0f}l21 -{chance.choice((0, 16, 24))}"
               f"L{x + 43} {top:.0f}V540Z", "#53234c")
    big_wheel(d, 250, 290, 140, "#24132e")
    big_top(d, 1130, 485, .7, "#12434d", "#77707a")
    big_top(d, 440, 480, .55, "#12434d", "#77707a")
    big_top(d, 850, 492, 1.15, "#861c2c", "#b9937f")
    d.fill("M0 478Q300 462 630 490T1260 476V540H0Z",
           d.down(470, 540, ["#3a1c3a", INK]))
    d.fill(box(0, 420, WIDTH, 120), d.down(420, 540, [
        (0, TEAL[0], 0), (.55, TEAL[0], .2), (1, TEAL[0], 0)]))
    for x, y, scale in ((190, 530, 1.15), (330, 508, .75), (590, 496, .5),
                        (770, 506, -.62), (950, 514, -.8), (1070, 536, -1.25)):
        shambler(d, x, y, scale)
    garland(d, (-10, 70), (420, -14), 44, 14)
    garland(d, (840, -14), (1270, 60), 30, 14)
    return d


def tent():
    """Inside the big top: stripes rising to the king pole."""
    d = Drawing(WIDTH, HEIGHT)
    d.fill(WHOLE, "#8f6a58")
    sunburst(d, MIDDLE, -260, 11, "#7d1724")
    d.fill(WHOLE, d.down(0, HEIGHT, [
        (0, INK, .55), (.4, "#2a1030", .35), (1, INK, .85)]))
    d.glow(MIDDLE, 250, 480, "#ff9d4a", .22)
    for x in range(0, WIDTH, 420):
        garland(d, (x, 40), (x + 420, 40), 78, 15, flags=True)
        garland(d, (x, 30), (x + 420, 30), 42, 13)
    return d


def burst(paint=("#1d7479", "#0f4450", "#0b222f")):
    """A poster's sunburst."""
    d = Drawing(WIDTH, HEIGHT)
    d.fill(WHOLE, d.outward(MIDDLE, 270, 620, paint))
    sunburst(d, MIDDLE, 270, 15, CREAM[1], .06)
    return d


def stage():
    """A spotlit stage between curtains."""
    d = burst(("#4c2a68", "#2a1742", "#160c22"))
    d.fill(box(0, 420, WIDTH, 120), d.down(420, 540, ["#35191c", "#6d3c28"]))
    for x in range(-300, WIDTH + 300, 60):
        d.line(f"M{x} 420L{MIDDLE + (x - MIDDLE) * 1.7} 540", INK, 1.6, .5)
    d.line(f"M0 420H{WIDTH}", INK, 4)
    for side in ("scale(1 1)", f"matrix(-1 0 0 1 {WIDTH} 0)"):
        with d.moved(side):
            d.fill("M300 -10H340L800 480H470Z", d.down(0, 480, [
                (0, GOLD[0], .2), (1, GOLD[0], 0)]))
            d.fill("M0 0H280Q280 230 172 350L195 498H0Z", "#3c0a16")
            for x in range(290, -20, -32):
                d.inked(f"M{x - 44} 0H{x}Q{x} 230 {x * .62} 350Q{x * .72} 430 "
                        f"{x * .7} 500q-20 10 -44 0Z",
                        d.across(x * .6 - 40, x, ["#3c0a16", "#a11e2a"]), .8)
            d.inked_line("M0 338Q100 372 182 350", GOLD[2], 7, 1.5)
    return d


def images():
    """Return each background's recipe by its path under assets/ui/."""
    return {f"kit/backdrop_{recipe.__name__}": recipe
            for recipe in (night, tent, burst, stage)}
