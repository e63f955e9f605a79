"""Packs rectangles into sheets, and pictures into texture atlases."""

import numpy as np
from PIL import Image
from scipy import ndimage

GUTTER = 8  # pixels round a picture, so that small mipmaps do not bleed


def pack(sizes, width):
    """Shelves (width, height) boxes; gives their corners and the height."""
    corners = [None] * len(sizes)
    x = y = shelf = 0
    for index in sorted(range(len(sizes)), key=lambda i: -sizes[i][1]):
        across, down = sizes[index]
        if x + across > width:
            x, y, shelf = 0, y + shelf, 0
        corners[index] = (x, y)
        x, shelf = x + across, max(shelf, down)
    return corners, -(-(y + shelf) // 64) * 64


def spread_colours(pixels):
    """Gives clear pixels their neighbours' colour, against dark fringes."""
    nearest = ndimage.distance_transform_edt(
        pixels[..., 3] < 128, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[tuple(nearest)][..., :3]


class Atlas:
    """Pictures side by side on one image."""

    def __init__(self, pictures, width):
        pictures = list(dict.fromkeys(pictures))
        corners, height = pack(
            [np.add(each.size, 2 * GUTTER) for each in pictures], width)
        self._corners = dict(zip(pictures, corners))
        pixels = np.zeros((height, width, 4), np.uint8)
        for each, (x, y) in self._corners.items():
            cell = np.pad(np.array(each.render()),
                          [(GUTTER, GUTTER)] * 2 + [(0, 0)],
                          'wrap' if each.tile else 'edge')
            pixels[y:y + cell.shape[0], x:x + cell.shape[1]] = cell
        spread_colours(pixels)
        self.image = Image.fromarray(pixels)

    def locate(self, picture, spots):
        """Spots of a picture (0 to 1, upwards) as glTF coordinates."""
        inside = (spots * (1, -1) + (0, 1)) * picture.size
        return (inside + self._corners[picture] + GUTTER) / self.image.size
