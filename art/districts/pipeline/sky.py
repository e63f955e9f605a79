"""Paints a district's night sky as an equirectangular picture."""

import numpy as np
from PIL import Image
from scipy import ndimage

from districts.kit.canvas import noise, rgb

SHAPE = (1024, 2048)
MOON_RADIUS = 5  # degrees
MOON_RISE = 21  # degrees; lower than its light comes from, so that it is seen


def _ramp(values, low, high):
    share = np.clip((values - low) / (high - low), 0, 1)
    return (share * share * (3 - 2 * share))[..., None]


def _blend(sky, colour, share):
    sky += (colour - sky) * share


def paint_sky(mood):
    """The half above the horizon; its middle looks along +z, and yaw grows rightwards."""
    rise, yaw = np.meshgrid(np.linspace(90, -90, SHAPE[0]),
                            np.linspace(-180, 180, SHAPE[1]), indexing='ij')
    aside = (yaw - mood.moon_yaw + 180) % 360 - 180
    from_moon = np.hypot(aside * np.cos(np.radians(rise)), rise - MOON_RISE)
    fog, pale = rgb(mood.fog), rgb('#fff6d8')
    sky = np.tile(fog, (*SHAPE, 1))
    _blend(sky, rgb(mood.zenith), _ramp(rise, 2, 46))

    sparks = np.random.default_rng(1).random(SHAPE)
    stars = ndimage.gaussian_filter(
        (sparks > 1 - 0.0016 * np.cos(np.radians(rise))) * 1.0, 0.55)
    sky += (stars * (1.1 + 0.5 * noise(SHAPE, 2, 2)))[..., None] * _ramp(
        rise, 10, 32)

    glow = np.exp(-from_moon / 11)[..., None] * _ramp(rise, 3, 16)
    _blend(sky, (pale + fog) / 1.7, glow * 0.85)
    seas = 1 - 0.13 * _ramp(noise(SHAPE, 4, 3) + noise(SHAPE, 1.5, 7) / 2,
                            -0.2, 1.2)
    _blend(sky, pale * seas, _ramp(-from_moon, -MOON_RADIUS - 0.2,
                                   -MOON_RADIUS + 0.1))

    billows = (noise(SHAPE, (11, 55), 4) + 0.4 * noise(SHAPE, (4, 13), 5)
               + 0.12 * noise(SHAPE, (2, 4), 6) - np.exp(-from_moon / 7) * 2)
    lining = _ramp(billows - np.roll(billows, 4, 0), -0.1, 0.7)
    cloud = fog * 0.72 + lining * (fog * 0.4 + glow * pale * 0.9)
    _blend(sky, cloud, _ramp(billows, 0.35, 0.85) * 0.85
           * _ramp(rise, 6, 17) * _ramp(-rise, -70, -40))
    return Image.fromarray(np.uint8(sky[:SHAPE[0] // 2].clip(0, 1) * 255 + 0.5))
