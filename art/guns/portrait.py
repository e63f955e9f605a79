"""Side views of guns, outlined so that they read on dark and on light."""

from PIL import Image, ImageFilter

from common import preview

SIZE = (512, 256)
OVERSAMPLING = 2
# Outermost first: (colour, width in pixels).
OUTLINES = (("#f6ead0", 5), ("#17121c", 2.5))


def render(path):
    """Save the portrait of the gun in the scene, muzzle to the right."""
    low, high = preview.bounds()
    span = max((high.z - low.z) / 2 * 1.09, (high.y - low.y) * 1.2)
    preview.render(path, (3, 0.45, 0.3), (0, 0, 0), span=span, samples=4,
                   size=[side * OVERSAMPLING for side in SIZE],
                   sun=(1.1, 0.9, 0.2))
    gun = Image.open(path).convert("RGBA")
    picture = Image.new("RGBA", gun.size)
    for colour, width in OUTLINES:
        layer = Image.new("RGBA", gun.size, colour)
        layer.putalpha(_grown(gun.getchannel("A"), width * OVERSAMPLING))
        picture.alpha_composite(layer)
    picture.alpha_composite(gun)
    picture.resize(SIZE, Image.LANCZOS).save(path, optimize=True)


def _grown(mask, pixels):
    blurred = mask.filter(ImageFilter.GaussianBlur(pixels / 2))
    return blurred.point(lambda value: min(max(value - 4, 0) * 32, 255))
