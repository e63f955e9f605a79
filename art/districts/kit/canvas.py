"""A small painting surface, and the paints that faces are covered with."""

import functools
import random
import subprocess
import zlib
from dataclasses import dataclass, replace

import numpy as np
from PIL import Image, ImageColor, ImageDraw, ImageFont
from scipy import ndimage

OVERSAMPLE = 2
POSTER_FONT = 'Bebas Neue:bold'
SERIF_FONT = 'DejaVu Serif:bold'


def rgb(colour):
    """A '#rrggbb' text as three display values from 0 to 1."""
    return np.array(ImageColor.getrgb(colour)[:3]) / 255


def shade(colour, gain):
    """The colour made darker (gain below 1) or lighter."""
    values = np.clip(rgb(colour) * gain, 0, 1) * 255
    return '#%02x%02x%02x' % tuple(int(value) for value in values)


def noise(shape, blur, seed):
    """Smooth noise that tiles, with a standard deviation of 1."""
    white = np.random.default_rng(seed).normal(size=shape)
    field = np.fft.ifft2(
        ndimage.fourier_gaussian(np.fft.fft2(white), blur)).real
    return (field - field.mean()) / field.std()


@functools.cache
def font(name, pixels):
    """An installed typeface, found through fontconfig."""
    path = subprocess.check_output(['fc-match', '-f', '%{file}', name])
    return ImageFont.truetype(path.decode(), pixels)


class Canvas:
    """Drawn on in per cent of its width and height, from the top left."""

    def __init__(self, size, seed, wraps):
        self.width, self.height = (side * OVERSAMPLE for side in size)
        self.image = Image.new('RGBA', (self.width, self.height))
        self.random = random.Random(seed)
        self.shifts = (-100, 0, 100) if wraps else (0,)

    def _draw(self, shape, points, **style):
        draw = getattr(ImageDraw.Draw(self.image), shape)
        for right in self.shifts:
            for down in self.shifts:
                draw([((x + right) * self.width / 100,
                       (y + down) * self.height / 100) for x, y in points],
                     **style)

    def spot(self, low=0, high=100):
        """A random point."""
        return self.random.uniform(low, high), self.random.uniform(low, high)

    def vary(self, colour, spread):
        """The colour, randomly lighter or darker."""
        return shade(colour, 1 + self.random.uniform(-spread, spread))

    def fill(self, top, bottom=None):
        """Covers everything with one colour or a vertical gradient."""
        mix = np.linspace(0, 1, self.height)[:, None, None]
        rows = rgb(top) * (1 - mix) + rgb(bottom or top) * mix
        pixels = np.uint8(rows.repeat(self.width, 1) * 255)
        self.image = Image.fromarray(pixels).convert('RGBA')

    def rect(self, left, top, right, bottom, colour):
        """A filled rectangle."""
        self._draw('rectangle', [(left, top), (right, bottom)], fill=colour)

    def frame(self, inset, thickness, colour):
        """A border, equally thick on all sides (per cent of the height)."""
        gap = inset * self.height / 100
        ImageDraw.Draw(self.image).rectangle(
            [gap, gap, self.width - gap, self.height - gap], outline=colour,
            width=round(thickness * self.height / 100))

    def oval(self, x, y, across, down, colour):
        """A filled ellipse, by its centre and radii."""
        self._draw('ellipse', [(x - across, y - down), (x + across, y + down)],
                   fill=colour)

    def polygon(self, points, colour):
        """A filled polygon."""
        self._draw('polygon', points, fill=colour)

    def line(self, points, thickness, colour):
        """A polyline; its thickness is in per cent of the width."""
        self._draw('line', points, fill=colour, joint='curve',
                   width=max(1, round(thickness * self.width / 100)))

    def slab(self, left, top, right, bottom, colour, chip=1.0, bevel=0.8):
        """A chipped block with a bright top edge and a dark lower one."""
        cut = [chip * self.random.uniform(0.4, 1.4) for _ in range(4)]
        for gain, upper, lower in ((0.72, 0, 0), (1.16, 0, bevel),
                                   (1, bevel, bevel)):
            x0, y0, x1, y1 = left + upper / 2, top + upper, right, bottom
            y1 -= lower
            self.polygon(
                [(x0 + cut[0], y0), (x1 - cut[1], y0), (x1, y0 + cut[1]),
                 (x1, y1 - cut[2]), (x1 - cut[2], y1), (x0 + cut[3], y1),
                 (x0, y1 - cut[3]), (x0, y0 + cut[0])], shade(colour, gain))

    def text(self, words, y, height, colour, face=POSTER_FONT, width=86):
        """A centred line with a drop shadow, shrunk to fit the width."""
        pixels = height * self.height / 100
        length = font(face, 100).getlength(words) / 100
        pixels = int(min(pixels, width * self.width / 100 / length))
        for drop, ink in ((pixels / 22, '#22121c'), (0, colour)):
            ImageDraw.Draw(self.image).text(
                (self.width / 2 + drop, y * self.height / 100 + drop), words,
                fill=ink, font=font(face, pixels), anchor='mm')

    def grain(self, amount, across, down=None):
        """Mottles the picture; the blotches' size is in per cent."""
        blur = ((down or across) * self.height / 100,
                across * self.width / 100)
        field = noise((self.height, self.width), blur,
                      self.random.randrange(1 << 30))
        pixels = np.array(self.image, float)
        pixels[..., :3] *= 1 + amount * field[..., None]
        self.image = Image.fromarray(np.uint8(pixels.clip(0, 255)))


@dataclass(frozen=True)
class Picture:
    """A painter with its arguments: one cell of a texture sheet."""

    painter: object
    arguments: tuple
    size: tuple  # pixels
    tile: float  # metres after which it repeats; 0 stretches it over a face

    def render(self):
        """The finished RGBA image."""
        seed = zlib.crc32(f'{self.painter.__name__}{self.arguments}'.encode())
        canvas = Canvas(self.size, seed, wraps=self.tile > 0)
        self.painter(canvas, *self.arguments)
        return canvas.image.resize(self.size, Image.LANCZOS)


@dataclass(frozen=True)
class Paint:
    """What a face is covered with."""

    picture: Picture
    material: str  # solid, glow, cutout, halo or floor
    tint: str = '#ffffff'

    def tinted(self, tint):
        """The same paint in another colour."""
        return replace(self, tint=tint)

    def shaded(self, gain):
        """The same paint, darker or lighter."""
        return self.tinted(shade(self.tint, gain))

    def glowing(self):
        """The same paint, shining by itself."""
        return replace(self, material='glow')


def surface(tile, material='solid', pixels=240):
    """Turns a painter of a repeating pattern into `paint(tint, ...)`."""
    def decorate(painter):
        @functools.wraps(painter)
        def paint(tint='#ffffff', *arguments):
            cell = Picture(painter, arguments, (pixels, pixels), tile)
            return Paint(cell, material, tint)
        return paint
    return decorate


def picture(width, height, material='solid'):
    """Turns a painter of a one-off picture into `paint(...)`."""
    def decorate(painter):
        @functools.wraps(painter)
        def paint(*arguments):
            return Paint(Picture(painter, arguments, (width, height), 0),
                         material)
        return paint
    return decorate
