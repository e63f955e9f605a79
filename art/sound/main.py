"""Make the sounds and the music: all of them, or those named as arguments.
Each file is decoded again and measured; one that clips stops the run."""

import subprocess
import sys

import numpy as np

from common.project import asset_path, wanted
from sound import creatures, dsp, effects, music, speech, weapons

PUNCHED = [*weapons.SHOTS, 16, 17]  # shots, by gun id, and the blasts below
BLASTS = ['explosion', 'grenade_explosion', 'stomp']
# Sounds heard many times a minute, or heard again at once (a row of barrels
# going up), come as takes NAME_0, NAME_1...: the game plays them in turn, so
# that no two in a row are quite the same.
TAKES = {**{f'shot_{gun}': 4 for gun in PUNCHED},
         **{f'hit_{surface}': 3 for surface in (
             'stone', 'paper', 'wood', 'metal', 'helmet')},
         'shell_drop': 3, 'explosion': 3, 'grenade_explosion': 3}
TAKE_PITCHES = (1, 0.965, 1.035, 0.985)


def punched(recipe):
    return lambda: dsp.punch(recipe())


def takes(clips):
    """Each sound of TAKES as its takes, a little apart in pitch; their noise
    differs too, as it is seeded by the take's name."""
    out = {}
    for name, (level, recipe) in clips.items():
        if name in [f'shot_{gun}' for gun in PUNCHED] or name in BLASTS:
            recipe = punched(recipe)
        for take in range(TAKES.get(name, 0)):
            out[f'{name}_{take}'] = (level, lambda recipe=recipe, take=take:
                                     dsp.repitch(recipe(), TAKE_PITCHES[take]))
        if name not in TAKES:
            out[name] = (level, recipe)
    return out


CLIPS = takes({**weapons.CLIPS, **effects.CLIPS, **creatures.CLIPS,
               **speech.CLIPS, **music.CLIPS})
MUSIC_LEVEL = -19  # LUFS over the whole track
CLIP_WINDOW = 0.2  # a clip's level is that of its loudest fifth of a second


def write(path, samples, window=None):
    """Encode as Ogg Vorbis, and print what the file really holds."""
    subprocess.run(
        ['oggenc', '-Q', '-r', '-R', str(dsp.RATE), '-C', str(samples.ndim),
         '-q', '3', '--serial', '1', '-o', path, '-'],
        input=(samples * 32767).astype('<i2').tobytes(), check=True)
    raw = subprocess.check_output(['sox', path, '-t', 'f32', '-'])
    heard = np.frombuffer(raw, np.float32).reshape(len(samples), -1)
    peak = 20 * np.log10(np.abs(heard).max())
    print(f'{path.stem:22}{len(heard) / dsp.RATE:6.2f} s'
          f'{dsp.loudness(heard, window):7.1f} LUFS{peak:6.1f} dB peak')
    if peak > -0.1:
        sys.exit(f'{path.name} clips')


def make(name):
    """Make one track or clip."""
    dsp.seed(name)
    if name in music.TRACKS:
        samples = dsp.master(music.TRACKS[name](), MUSIC_LEVEL, edges='wrap')
        write(asset_path(f'music/{name}.ogg'), samples)
    else:
        level, recipe = CLIPS[name]
        samples = dsp.trim(dsp.band(recipe(), 30, 15000))
        write(asset_path(f'sounds/{name}.ogg'),
              dsp.master(samples, level, CLIP_WINDOW), CLIP_WINDOW)


if __name__ == '__main__':
    for asset in wanted([*CLIPS, *music.TRACKS]):
        make(asset)
