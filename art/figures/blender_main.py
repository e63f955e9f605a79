"""Makes the figures: art/build figures[/NAME]."""

from common import scene
from common.project import wanted
from figures import cast

for name in wanted(cast.CAST):
    scene.reset()
    cast.make(name)
