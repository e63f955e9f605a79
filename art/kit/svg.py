"""A small SVG writer and the kit's colours.

It keeps to what the game's loader draws: shapes, strokes and gradients.
"""

import math
import random
from contextlib import contextmanager

from common.project import asset_path

INK = "#1d0f18"
WHITE = "#ffffff"

# Each paint is (lit, body, shaded), used top to bottom.
RED = ("#f4604a", "#cc2a2c", "#861522")
GOLD = ("#fff0a0", "#f7b72c", "#b96d12")
GREEN = ("#b2e455", "#58ab2a", "#286a25")
TEAL = ("#5fdccb", "#1c9795", "#0f555f")
BLUE = ("#b4f1ff", "#3db2f2", "#1c5cb8")
PURPLE = ("#c88af0", "#8544bd", "#4a2278")
GREY = ("#b5adb6", "#78707f", "#463f4e")
CREAM = ("#fffcee", "#f8e9c2", "#d9b77c")
PAPER = ("#f8e9c2", "#edd49e", "#d2a868")
DARK = ("#4a2c47", "#31192f", "#22111f")


def points(pairs):
    """Return the path data of the polygon through `pairs`."""
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in pairs) + "Z"


def polar(x, y, radius, degrees):
    """Return the point at `degrees` clockwise from above (x, y)."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star(x, y, outer, inner, tips=5):
    """Return the path data of a star with one tip upward."""
    return points(polar(x, y, inner if i % 2 else outer, i * 180 / tips)
                  for i in range(tips * 2))


def disc(x, y, r):
    """Return the path data of a circle."""
    return (f"M{x - r:.1f} {y:.1f}a{r:g} {r:g} 0 1 0 {2 * r:g} 0"
            f"a{r:g} {r:g} 0 1 0 {-2 * r:g} 0Z")


def box(x, y, width, height, r=0, notched=False):
    """Return the path data of a box with round, or notched, corners."""
    if not r:
        return f"M{x:g} {y:g}h{width:g}v{height:g}h{-width:g}Z"
    arc = f"a{r:g} {r:g} 0 0 {0 if notched else 1}"
    w, h = width - 2 * r, height - 2 * r
    return (f"M{x + r:g} {y:g}h{w:g}{arc} {r:g} {r:g}v{h:g}{arc} {-r:g} {r:g}"
            f"h{-w:g}{arc} {-r:g} {-r:g}v{-h:g}{arc} {r:g} {-r:g}Z")


class Drawing:
    """A picture whose size is in canvas units, y downward.

    `border` (left, top, right, bottom) is kept unstretched by the canvas;
    with `tile`, what lies between the borders repeats.
    A `soft` picture has no edges, so the canvas only enlarges its pixels.
    """

    def __init__(self, width, height, border=None, tile=False, soft=False):
        self.header = (f'width="{width}" height="{height}" '
                       f'viewBox="0 0 {width} {height}"')
        if border:
            self.header += f' data-border="{" ".join(map(str, border))}"'
        if tile:
            self.header += ' data-tile="true"'
        if soft:
            self.header += ' data-soft="true"'
        self.gradients = []
        self.shapes = []

    def _gradient(self, kind, geometry, stops):
        name = f"g{len(self.gradients)}"
        text = ""
        for index, stop in enumerate(stops):
            if isinstance(stop, str):
                stop = (index / (len(stops) - 1), stop, 1)
            text += ('<stop offset="{:g}" stop-color="{}" '
                     'stop-opacity="{:g}"/>').format(*stop)
        self.gradients.append(
            f'<{kind} id="{name}" gradientUnits="userSpaceOnUse" '
            f'{geometry}>{text}</{kind}>')
        return f"url(#{name})"

    def down(self, top, bottom, stops):
        """Return a vertical gradient of colours or (at, colour, alpha)."""
        geometry = f'x1="0" y1="{top:g}" x2="0" y2="{bottom:g}"'
        return self._gradient("linearGradient", geometry, stops)

    def across(self, left, right, stops):
        """Return a horizontal gradient."""
        geometry = f'x1="{left:g}" y1="0" x2="{right:g}" y2="0"'
        return self._gradient("linearGradient", geometry, stops)

    def outward(self, x, y, radius, stops):
        """Return a radial gradient."""
        geometry = f'cx="{x:g}" cy="{y:g}" r="{radius:g}"'
        return self._gradient("radialGradient", geometry, stops)

    def fill(self, path, paint, alpha=1):
        """Fill a path; a path inside another makes a hole."""
        self.shapes.append(f'<path d="{path}" fill="{paint}" '
                           f'fill-rule="evenodd" opacity="{alpha:g}"/>')

    def line(self, path, paint, width, alpha=1, cap="round"):
        """Stroke a path."""
        self.shapes.append(
            f'<path d="{path}" fill="none" stroke="{paint}" '
            f'stroke-width="{width:g}" stroke-linejoin="round" '
            f'stroke-linecap="{cap}" opacity="{alpha:g}"/>')

    def inked(self, path, paint, outline=2.5):
        """Fill a path and print an ink outline round it."""
        self.line(path, INK, outline * 2)
        self.fill(path, paint)

    def inked_line(self, path, paint, width, outline=2.5):
        """Stroke a path and print an ink outline round the stroke."""
        self.line(path, INK, width + outline * 2)
        self.line(path, paint, width)

    def glow(self, x, y, radius, colour, alpha=1):
        """Add a soft round light."""
        stops = [(0, colour, alpha), (.35, colour, alpha * .45),
                 (.7, colour, alpha * .1), (1, colour, 0)]
        self.fill(disc(x, y, radius), self.outward(x, y, radius, stops))

    def bulb(self, x, y, r, lit=True):
        """Add a fairground light bulb in its socket."""
        self.fill(disc(x, y + r * .15, r * 1.3), INK, .55)
        if lit:
            self.glow(x, y, r * 3, "#ffc84a", .9)
        glass = (WHITE, "#fff3b8", "#ffbf3c") if lit else GREY
        self.fill(disc(x, y, r), self.outward(x, y - r / 4, r * 1.25, glass))

    def wear(self, x, y, width, height, count, colour, alpha=.25, size=1.2):
        """Scatter flecks of rubbed-off print over a box."""
        chance = random.Random(len(self.shapes))
        flecks = ""
        for _ in range(count):
            at = x + chance.random() * width, y + chance.random() * height
            flecks += points(
                polar(*at, size * chance.uniform(.3, 1.3), turn * 90 + 30)
                for turn in range(4))
        self.fill(flecks, colour, alpha)

    @contextmanager
    def moved(self, transform):
        """Apply an SVG transform to what is drawn inside the block."""
        self.shapes.append(f'<g transform="{transform}">')
        yield
        self.shapes.append("</g>")

    def text(self):
        """Return the SVG document."""
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" {self.header}>',
            "<defs>", *self.gradients, "</defs>", *self.shapes, "</svg>\n"])

    def save(self, relative):
        """Write the picture to a path under assets/."""
        asset_path(relative).write_text(self.text())
