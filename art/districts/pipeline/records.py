"""Writes the texts that tell the game how to put a district together."""

from districts.kit.canvas import shade
from districts.pipeline.glb import TEMPLATES


def _identifier(district, template):
    return (district + 1) * 100 + list(TEMPLATES.values()).index(template)


def _numbers(values):
    return '[' + ', '.join(f'{round(v, 3) + 0:g}' for v in values) + ']'


def template_table(districts):
    """The lines of SceneModel.txt."""
    return ''.join(f'{_identifier(index, node)},Scenery/{name}/{node}\n'
                   for index, name in enumerate(districts)
                   for node in TEMPLATES.values())


def describe(scene, district, renderers):
    """The text of district.yaml; `renderers` counts each template's."""
    mood = scene.mood
    lines = [
        f'# Made by art/build districts/{scene.name}.',
        f'fog: {{color: "{mood.fog}", start: {mood.fog_start}, '
        f'end: {mood.fog_end}}}',
        'sky: sky.png',
        'light:',
        f'  direction: {_numbers(-mood.to_moon)}  # the way it shines',
        '  color: "#b8a890"',
        f'  sky: "{shade(mood.shadow, 1.4)}"',
        '  ground: "#b09888"',
        'lightmaps: [lightmap0.jpg]',
        'records:']
    for template, count in renderers.items():
        lines += [f'  - id: {_identifier(district, template)}  # {template}',
                  '    position: [0, 0, 0]', '    yaw: 0', '    scale: 1',
                  '    lightmaps:', *['      - [0, 1, 1, 0, 0]'] * count]
    lines += ['places:', *(f'  {name}: {_numbers(point)}'
                           for name, point in scene.places.items())]
    return '\n'.join(lines) + '\n'
