"""Draws a district from above, for whoever writes its levels."""

from PIL import Image, ImageDraw

from districts.kit.canvas import font, shade
from districts.kit.scene import HEADROOM_LID

REACH = 72  # metres from the middle
SCALE = 12  # pixels a metre
HEADROOM = 2.4  # metres; what starts higher is walked under
LEGEND = ('x right, z up, metres.  Dark: obstacles (brown: under 2.4 m).  '
          'Outlines: overhead.  Red: places.  Blue: raised places (height).')


def _pixel(x, z):
    return (x + REACH) * SCALE, (REACH - z) * SCALE


def _outline(points):
    return [_pixel(x, z) for x, _, z in points]


def _label(draw, spot, words, colour, anchor='mt'):
    draw.text(spot, words, fill=colour, font=font('Play:bold', 15),
              anchor=anchor, stroke_width=2, stroke_fill='white')


def _draw_obstacles(draw, colliders):
    for _, points in sorted(colliders,
                            key=lambda c: max(p.y for p in c[1])):
        low, high = min(p.y for p in points), max(p.y for p in points)
        is_tall = high > HEADROOM or abs(low - HEADROOM_LID) < 0.01
        colour = '#34343f' if is_tall else '#9a6238'
        if low > HEADROOM:
            draw.polygon(_outline(points), outline='#77778a')
        elif high > 0.1:
            draw.polygon(_outline(points), fill=colour)
            draw.line(_outline(points), fill=colour, width=3)


def draw_plan(scene):
    """The plan: floors, obstacles, a grid and the named places."""
    image = Image.new('RGB', (2 * REACH * SCALE,) * 2, 'white')
    draw = ImageDraw.Draw(image, 'RGBA')
    floors = [face for face in scene.faces if face.paint.material == 'floor']
    for face in sorted(floors, key=lambda face: face.points[0].y):
        draw.polygon(_outline(face.points), shade(face.paint.tint, 1.3))
    _draw_obstacles(draw, scene.colliders)
    for metre in range(-70, 71, 5):
        ink = (0, 0, 0, 30 if metre % 10 else 90)
        draw.line([_pixel(metre, -REACH), _pixel(metre, REACH)], ink)
        draw.line([_pixel(-REACH, metre), _pixel(REACH, metre)], ink)
        if metre % 10 == 0:
            _label(draw, _pixel(metre, REACH), f'x {metre}', 'black')
            _label(draw, _pixel(-REACH, metre), f'z {metre}', 'black', 'lm')
    for name, (x, y, z) in scene.places.items():
        across, down = _pixel(x, z)
        colour = '#1040d0' if y else '#c01020'
        draw.ellipse([across - 4, down - 4, across + 4, down + 4], colour)
        _label(draw, (across, down + (-20 if y else 6)),
               f'{name} ({y:g})' if y else name, colour)
    _label(draw, _pixel(0, 1 - REACH), LEGEND, 'black', 'mm')
    return image.quantize(128)
