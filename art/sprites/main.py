"""Paints the particle sprites and decals."""

from functools import partial

import numpy as np
from PIL import Image

from common import project
from sprites.fields import (ANGLE, RADIUS, X, Y, blur, drawn, lit, lumps,
                            noise, picture, step)

FLAME = ("#c2280a", "#ff6a14", "#ffb632", "#fff0a0", "#ffffff")
ARC = ("#2a48ff", "#48b4ff", "#c8f6ff", "#ffffff")
BLOOD = ("#5a0610", "#a8101c", "#d8242a", "#ff8a7a")
VENOM = ("#1f6a12", "#58c41e", "#a4ec38", "#f4ffb0")
ICE = ("#4aa6ec", "#a8e4ff", "#ffffff")
GREYS = ("#8a8a92", "#ffffff")

# Takes a sprite to nothing before the edge of its picture.
MARGIN = step(1, 0.88, RADIUS)


def muzzle_flash(seed, petals, colours=FLAME):
    """A burst of pointed petals, seen along the barrel."""
    chance = np.random.default_rng(seed)
    reach = np.full_like(X, 0.3)
    for index in range(petals * 2):
        heading = (index + chance.uniform(-0.25, 0.25)) * np.pi / petals
        away = np.abs((ANGLE - heading + np.pi) % (2 * np.pi) - np.pi)
        length = chance.uniform(0.8, 1) * (0.62 if index % 2 else 1)
        reach = np.maximum(reach, length * np.exp(-away * petals * 0.42))
    heat = 1 - RADIUS / reach + 0.07 * noise(seed, 7) * RADIUS
    alpha = np.maximum(step(0, 0.2, heat), 0.5 * step(0.9, 0, RADIUS) ** 2)
    return picture(alpha * MARGIN, np.maximum(heat * 1.3, 0) + 0.15, colours)


def muzzle_flash_side():
    """A tongue of flame from the left edge to the right."""
    along = (X + 1) / 2
    width = 1.25 * np.sqrt(along) * (1 - along) + 1e-3
    heat = 1 - np.abs(Y + 0.05 * noise(2, 8) * along) / width - along * 0.3
    return picture(step(0, 0.3, heat), heat * 1.2, FLAME)


def glow():
    """A soft spot of light."""
    return picture(np.exp(-RADIUS ** 2 * 5) * step(1, 0.6, RADIUS))


def _cloud(seed):
    return np.maximum(lumps(seed, 8, 0.52, (0.26, 0.4)),
                      lumps(seed, 3, 0.22, (0.42, 0.52)))


def smoke():
    """A billowing puff."""
    height = _cloud(3)
    alpha = step(0.02, 0.3, blur(height, 5) + 0.02 * noise(3, 6) * height)
    return picture(alpha * MARGIN, lit(height), GREYS)


def dust():
    """A thin, ragged cloud."""
    cloud = noise(4, 14, 4)
    return picture(step(0.95, 0.05, RADIUS + 0.12 * cloud) * 0.8 * MARGIN,
                   0.75 + 0.14 * cloud, GREYS)


def fire():
    """One licking flame."""
    rise = np.clip((Y + 0.92) / 1.84, 0, 1)
    sway = X + (0.13 * np.sin(rise * 8) + 0.08 * noise(5, 12)) * rise
    width = 1.7 * np.sqrt(rise) * (1 - rise) ** 1.1 + 1e-3
    heat = (1 - (sway / width) ** 2) * (1 - rise * 0.85) * step(0, 0.15, rise)
    return picture(step(0, 0.25, heat), heat * 1.1, FLAME)


def fireball():
    """The boiling heart of an explosion."""
    height = _cloud(6)
    heat = (height * 1.25 + 0.3 * lit(height) - RADIUS * 0.25
            + 0.05 * noise(6, 7))
    return picture(step(0.02, 0.2, blur(height, 3)) * MARGIN, heat, FLAME)


def spark():
    """A four-pointed glint."""
    shape = 1 - np.abs(X) ** 0.5 - np.abs(Y) ** 0.5
    return picture(step(0, 0.3, shape) + 0.6 * np.exp(-RADIUS ** 2 * 14))


def star():
    """A five-pointed cartoon star."""
    corners = [(np.sin(i * np.pi / 5) * reach, np.cos(i * np.pi / 5) * reach)
               for i, reach in enumerate((0.95, 0.46) * 5)]
    mask = drawn([corners])
    return picture(mask, step(0.6, 1, blur(mask, 7)) * (0.85 + Y * 0.25),
                   ("#e07a10", "#ffd23a", "#fff6b0"))


def question_mark():
    """A yellow question mark with a dark outline."""
    hook = [(0.38 * np.cos(turn), 0.38 + 0.36 * np.sin(turn))
            for turn in np.linspace(3.1, -1, 16)] + [(0, -0.08), (0, -0.26)]
    mask = np.maximum(drawn(lines=[hook], width=0.24),
                      step(0.16, 0.14, np.hypot(X, Y + 0.62)))
    return picture(step(0.04, 0.12, blur(mask, 7)), mask,
                   ("#3a1804", "#ffd23a"))


def ring():
    """A shock wave: sharp outside, fading inwards."""
    return picture(step(0.5, 0.92, RADIUS) ** 3 * step(0.98, 0.92, RADIUS))


def drop(colours):
    """A glossy drop, its tail upwards."""
    taper = np.clip(1 - (Y + 0.3) / 1.22, 1e-3, 1)
    belly = np.minimum(Y + 0.3, 0) / 0.58
    inside = 1 - (X / (0.52 * taper)) ** 2 - belly ** 2
    gleam = step(0.2, 0.08, np.hypot(X + 0.17, (Y + 0.25) * 0.7))
    return picture(step(0, 0.12, inside) * (Y < 0.9),
                   0.15 + 0.45 * np.clip(inside, 0, 1) + gleam * 0.4, colours)


def splat(seed, colours):
    """A puddle with flung arms and droplets."""
    chance = np.random.default_rng(seed)
    mass = np.exp(-(RADIUS / 0.42) ** 2) * 1.6
    for heading in np.linspace(0, 6, 11) + chance.uniform(-0.2, 0.2, 11):
        reach = chance.uniform(0.45, 0.86)
        for share, size in ((0.55, 0.08), (0.72, 0.045), (1, 0.065)):
            away = np.hypot(X - reach * share * np.cos(heading),
                            Y - reach * share * np.sin(heading))
            mass += np.exp(-(away / size / chance.uniform(0.7, 1.3)) ** 2)
    tone = 0.1 + 0.6 * lit(step(0.35, 1, mass), 5) + 0.04 * noise(seed, 14)
    return picture(step(0.4, 0.48, mass), tone, colours)


def fragment(outline, colours, grain=0.0):
    """A flat splinter with two facets."""
    facet = drawn([outline[:len(outline) // 2 + 1]])
    tone = 0.3 + 0.4 * facet + 0.15 * Y + grain * np.sin(X * 34 + noise(7, 30))
    return picture(drawn([outline]), tone, colours)


def lightning():
    """A forked bolt from left to right; it tiles end to end."""
    chance = np.random.default_rng(9)
    bolts = [list(zip(np.linspace(-1, 1, count),
                      [0, *chance.uniform(-swing, swing, count - 2), 0]))
             for count, swing in ((13, 0.4), (17, 0.62))]
    core = np.maximum(drawn(lines=bolts[:1], width=0.06),
                      drawn(lines=bolts[1:], width=0.02))
    heat = core + blur(core, 9) * 1.7
    return picture(heat, colours=ARC)


def tracer():
    """A streak whose head is at the right."""
    length = step(-1, 0.8, X) * step(1, 0.85, X)
    heat = np.exp(-(Y / (0.12 + 0.3 * length)) ** 2) * length
    return picture(heat, 0.3 + heat * 0.7, FLAME)


def frost():
    """A snowflake."""
    lines = []
    for heading in np.exp(1j * (np.arange(6) + 0.5) * np.pi / 3):
        lines.append((0, heading * 0.88))
        for root, twig in ((0.35, 0.3), (0.6, 0.22)):
            lines += [(heading * root, heading * (root + twig * np.exp(turn)))
                      for turn in (0.9j, -0.9j)]
    mask = drawn(lines=[[(p.real, p.imag) for p in line] for line in lines],
                 width=0.07)
    return picture((mask + blur(mask, 9)) * MARGIN, mask, ICE)


def blob_shadow():
    """The soft shadow under a figure."""
    return picture(step(1, 0.25, RADIUS) * 0.85, colours=("#000000",) * 2)


def bullet_hole():
    """A dark pit in a chipped rim."""
    ragged = RADIUS * (1 + 0.16 * noise(11, 6))
    return picture(step(0.85, 0.35, ragged) * MARGIN,
                   step(0.24, 0.34, ragged) * step(0.7, 0.36, ragged),
                   ("#08080b", "#6c6866"))


def scorch():
    """The soot that a blast leaves."""
    rays = np.sin(ANGLE * 13) * np.sin(ANGLE * 5 + 1) * 0.14 * RADIUS
    return picture(step(0.92, 0.25, RADIUS + rays + 0.06 * noise(12, 9))
                   * MARGIN * 0.92, RADIUS, ("#050405", "#2a201c"))


SPLINTER = ((0.1, 0.92), (0.3, 0.3), (0.22, -0.8), (0.05, -0.6), (-0.1, -0.92),
            (-0.3, -0.3), (-0.22, 0.7), (-0.08, 0.5))
PEBBLE = ((-0.2, 0.8), (0.55, 0.55), (0.82, -0.2), (0.2, -0.78), (-0.65, -0.5),
          (-0.8, 0.25))
SHARD = ((0.1, 0.95), (0.48, -0.3), (-0.05, -0.92), (-0.42, -0.1))
SHEET = ((-0.45, 0.85), (0.7, 0.6), (0.5, -0.8), (-0.7, -0.6))

SMALL, MEDIUM, LARGE = (64, 64), (128, 128), (256, 256)
SPRITES = {
    "muzzle_flash_0": (partial(muzzle_flash, 1, 5), LARGE),
    "muzzle_flash_1": (partial(muzzle_flash, 2, 4), LARGE),
    "muzzle_flash_2": (partial(muzzle_flash, 3, 7), LARGE),
    "muzzle_flash_arc": (partial(muzzle_flash, 4, 8, ARC), LARGE),
    "muzzle_flash_side": (muzzle_flash_side, (256, 128)),
    "glow": (glow, MEDIUM),
    "smoke": (smoke, MEDIUM),
    "dust": (dust, MEDIUM),
    "fire": (fire, MEDIUM),
    "fireball": (fireball, LARGE),
    "spark": (spark, SMALL),
    "star": (star, MEDIUM),
    "question_mark": (question_mark, MEDIUM),
    "ring": (ring, LARGE),
    "blood_drop": (partial(drop, BLOOD), SMALL),
    "blood_splat": (partial(splat, 1, BLOOD), LARGE),
    "venom_drop": (partial(drop, VENOM), SMALL),
    "venom_splat": (partial(splat, 2, VENOM), LARGE),
    "wood_chip": (partial(fragment, SPLINTER, ("#5c3418", "#e0a866"), 0.1),
                  SMALL),
    "stone_chip": (partial(fragment, PEBBLE, ("#44444e", "#c4c0bc")), SMALL),
    "shard": (partial(fragment, SHARD, ICE), SMALL),
    "paper": (partial(fragment, SHEET, ("#c8c0b0", "#ffffff")), SMALL),
    "lightning": (lightning, (256, 128)),
    "tracer": (tracer, (256, 64)),
    "frost": (frost, MEDIUM),
    "blob_shadow": (blob_shadow, SMALL),
    "bullet_hole": (bullet_hole, SMALL),
    "scorch": (scorch, MEDIUM),
}


def main():
    """Paint the wanted sprites."""
    for name in project.wanted(SPRITES):
        paint, size = SPRITES[name]
        # Band by band, so that clear pixels keep their colour and no dark
        # fringe appears when the sprite is filtered.
        bands = [band.resize(size, Image.BOX) for band in paint().split()]
        Image.merge("RGBA", bands).save(
            project.asset_path(f"sprites/{name}.png"), optimize=True)


if __name__ == "__main__":
    main()
