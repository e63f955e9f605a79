"""Builds the districts: scenery, light, sky, colliders, records and plan."""

import importlib
from pathlib import Path

from common import project
from districts.kit.scene import Scene
from districts.pipeline import glb, preview, records
from districts.pipeline.batching import Scenery
from districts.pipeline.lightmap import Lightmap
from districts.pipeline.plan import draw_plan
from districts.pipeline.sky import paint_sky

DISTRICTS = ('old_town', 'hospital', 'docks', 'farm', 'fairground')
PLANS = Path(__file__).parent / 'plans'


def build(name):
    """Makes every file of one district."""
    layout = importlib.import_module(f'districts.layouts.{name}')
    scene = Scene(name, layout.MOOD)
    scene.mark(layout.PLACES)
    layout.build(scene)
    lightmap = Lightmap(scene)
    scenery = Scenery(scene, lightmap)
    triangles, draws = scenery.heaviest_view(scene.places.values())
    print(f'{name}: at most {triangles} triangles and {draws} draws in view')

    folder = project.asset_path(f'districts/{name}/district.yaml').parent
    draw_plan(scene).save(PLANS / f'{name}.png', optimize=True)
    glb.write_collision(folder / 'collision.glb', scene.colliders)
    renderers = glb.write_scenery(folder / 'scenery.glb', scenery)
    (folder / 'district.yaml').write_text(
        records.describe(scene, DISTRICTS.index(name), renderers))
    paint_sky(scene.mood).save(folder / 'sky.png', optimize=True)
    lightmap.bake().save(folder / 'lightmap0.jpg', quality=93, subsampling=0)
    if project.preview_folder():
        preview.render_views(scene, scenery, folder, layout.VIEWS).save(
            project.preview_folder() / f'{name}.png')


project.asset_path('text/SceneModel.txt').write_text(
    records.template_table(DISTRICTS))
for district in project.wanted(DISTRICTS):
    build(district)
