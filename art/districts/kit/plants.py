"""Grass, shrubs and trees."""

from districts.kit import cutouts, surfaces
from districts.kit.scene import ring

AUTUMN = ('#e08030', '#d05830', '#e0a838')


def crossed(scene, y, width, height, paint, count=2):
    """Cut-outs that cross on the upright axis."""
    turn = scene.jitter(90)
    for index in range(count):
        with scene.at(yaw=turn + index * 180 / count):
            scene.panel(0, y, 0, width, height, paint)


def weeds(scene, tint='#88a860'):
    """A tuft of long grass."""
    size = scene.random.uniform(0.45, 0.85)
    crossed(scene, 0, size * 1.8, size, cutouts.tuft().tinted(tint))


def bush(scene, tint='#68a060'):
    """A low shrub."""
    crossed(scene, -0.5, 2.3, 2.1, cutouts.foliage().tinted(tint), 3)


def tree(scene, tints=AUTUMN):
    """A twisted tree; without tints for its leaves, a dead one."""
    bark = surfaces.timber('#6c5450')
    scene.keep_clear(0, 0, 0.8)
    with scene.at(yaw=scene.jitter(180), scale=scene.random.uniform(0.9, 1.2),
                  lean=0.12):
        scene.lathe((0, 0, 0), [(0.7, 0), (0.38, 0.7), (0.3, 3.2)], bark, 5,
                    'Barrel')
        tint = scene.pick(tints) if tints else None
        for x, z in ring(1.6, 4):
            fork = (x, 4.4 + scene.jitter(0.7), z)
            scene.beam((0, 2.7, 0), fork, 0.36, bark, sides=3, tip=0.55)
            if tint:
                with scene.at(x * 0.9, z * 0.9, y=fork[1] + 0.7, pitch=25):
                    crossed(scene, -2, 4.4, 4,
                            cutouts.foliage().tinted(tint), 3)
                continue
            for spread in (0.7, 2):
                scene.beam(fork, (x * spread + scene.jitter(0.8),
                                  fork[1] + 3 - spread, z * spread), 0.2, bark,
                           sides=3, tip=0.1)


def dead_tree(scene):
    """A bare tree."""
    tree(scene, ())


def fir(scene, height=11):
    """A dark conifer."""
    needles = surfaces.leaves(scene.pick(('#3c7068', '#487858', '#386070')))
    with scene.at(yaw=scene.jitter(90), lean=0.07,
                  scale=height * scene.random.uniform(0.08, 0.125)):
        for radius, low, high in ((3, 0, 5), (2.3, 3.2, 7.6), (1.5, 6, 10.5)):
            scene.lathe((0, 0, 0), [(radius, low), (0, high)], needles, 5)
