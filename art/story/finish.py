"""What is done to a render before it ships."""

import numpy as np
from PIL import Image
from scipy import ndimage

INK = (26, 14, 30)


def graded(picture):
    """A scene with glowing lights, more contrast and darkened corners."""
    rgb = np.asarray(picture.convert("RGB")) / 255
    bright = np.clip(rgb.max(axis=2, keepdims=True) - 0.8, 0, 1) * 5 * rgb
    for radius, share in ((5, 0.22), (24, 0.3)):
        halo = ndimage.gaussian_filter(bright, (radius, radius, 0))
        rgb = 1 - (1 - rgb) * (1 - share * halo)
    rgb += 0.3 * (rgb * rgb * (3 - 2 * rgb) - rgb)
    y, x = np.ogrid[-1:1:picture.height * 1j, -1:1:picture.width * 1j]
    rgb *= 1 - ((x * x + y * y) ** 1.3)[..., None] * (0.2, 0.22, 0.16)
    return Image.fromarray((rgb.clip(0, 1) * 255).astype(np.uint8))


def outlined(picture):
    """A cut-out with a dark line round it, to stand on any background."""
    outside = np.asarray(picture.getchannel("A")) < 128
    gap = ndimage.distance_transform_edt(outside)
    line = np.clip(picture.width / 128 + 1 - gap, 0, 1)
    result = Image.new("RGBA", picture.size, INK)
    result.putalpha(Image.fromarray(
        (ndimage.gaussian_filter(line, 0.6) * 255).astype(np.uint8)))
    result.alpha_composite(picture)
    return result
