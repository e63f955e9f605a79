"""Grids, noise and colour ramps to paint sprites with.

A field is an array with one value for each pixel. x and y run from -1 to 1,
y upwards.
"""

import numpy as np
from PIL import Image, ImageColor, ImageDraw
from scipy import ndimage

SIZE = 256

Y, X = np.mgrid[1:-1:SIZE * 1j, -1:1:SIZE * 1j]
RADIUS = np.hypot(X, Y)
ANGLE = np.arctan2(Y, X)

WHITE = ("#ffffff", "#ffffff")


def step(low, high, field):
    """Rise smoothly from 0 at `low` to 1 at `high`, in either order."""
    share = np.clip((field - low) / (high - low), 0, 1)
    return share * share * (3 - 2 * share)


def blur(field, pixels):
    """Soften a field."""
    return ndimage.gaussian_filter(field, pixels)


def noise(seed, grain, octaves=3):
    """Return clouds with a spread of 1 and features `grain` pixels wide."""
    chance = np.random.default_rng(seed)
    total = 0
    for octave in range(octaves):
        layer = ndimage.gaussian_filter(chance.normal(size=X.shape),
                                        grain / 2 ** octave, mode="wrap")
        total = total + layer / layer.std() / 2 ** octave
    return total / total.std()


def ramp(field, colours):
    """Map 0 to 1 onto evenly spaced colours."""
    stops = np.array([ImageColor.getrgb(colour) for colour in colours]) / 255
    places = np.linspace(0, 1, len(colours))
    return np.dstack([np.interp(field, places, channel)
                      for channel in stops.T])


def drawn(polygons=(), lines=(), width=0.03):
    """Return the mask of polygons and of lines, given as lists of (x, y)."""
    side = SIZE * 3
    mask = Image.new("L", (side, side))
    pen = ImageDraw.Draw(mask)

    def pixels(points):
        return [((x + 1) / 2 * side, (1 - y) / 2 * side) for x, y in points]

    for polygon in polygons:
        pen.polygon(pixels(polygon), fill=255)
    for line in lines:
        pen.line(pixels(line), fill=255, width=round(width * side / 2),
                 joint="curve")
    return np.asarray(mask.resize((SIZE, SIZE), Image.BOX)) / 255


def lumps(seed, count, spread, sizes):
    """Return the height of a heap of balls."""
    chance = np.random.default_rng(seed)
    height = np.zeros_like(X)
    for angle in np.linspace(0, 2 * np.pi, count, endpoint=False):
        away, size = spread * chance.uniform(0.6, 1), chance.uniform(*sizes)
        inside = (size ** 2 - (X - away * np.cos(angle)) ** 2
                  - (Y - away * np.sin(angle)) ** 2)
        height = np.maximum(height, np.sqrt(np.maximum(inside, 0)))
    return height


def lit(height, relief=60):
    """Return the shading, 0 to 1, of heights lit from the upper left."""
    down, right = np.gradient(blur(height, 2))
    return np.clip(0.6 + (down + right * 0.6) * relief, 0, 1)


def picture(alpha, tone=None, colours=WHITE):
    """Return an image with straight alpha, coloured by `tone` or by alpha."""
    rgb = ramp(alpha if tone is None else tone, colours)
    pixels = np.dstack([rgb, np.clip(alpha, 0, 1)])
    return Image.fromarray((pixels * 255).round().astype(np.uint8), "RGBA")
