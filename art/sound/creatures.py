"""Monsters and animals, by formant synthesis: a rough buzz of vocal cords
through the resonances of a mouth that moves from vowel to vowel."""

from collections import namedtuple
from functools import partial

import numpy as np

from sound.dsp import (RATE, band, curve, drive, mix, noise, resonate, reverb,
                       saw, sine, thump, uniform, unit, wander, whoosh)
from sound.effects import slide_whistle, splat

VOWELS = {'a': (760, 1180, 2500, 3400), 'e': (540, 1800, 2500, 3500),
          'i': (310, 2200, 2950, 3600), 'o': (500, 850, 2450, 3300),
          'u': (330, 760, 2300, 3200), 'r': (480, 1300, 1700, 3200)}
FORMANTS = ((1, 100), (0.7, 130), (0.4, 190), (0.2, 260))  # gain, width

# `throat` scales the formants (small for a big body); `growl` is the depth of
# the undertone, `breath` of the hiss and `gargle` of the wet flutter.
Voice = namedtuple('Voice', 'pitch throat growl breath gargle')
MONSTERS = {
    'walker': Voice(108, 0.95, 0.6, 0.35, 0.3),
    'butcher': Voice(66, 0.76, 0.8, 0.25, 0.45),
    'nurse': Voice(320, 1.2, 0.3, 0.55, 0.15),
    'spitter': Voice(145, 1.0, 0.5, 0.5, 0.95),
    'crawler': Voice(215, 1.35, 0.8, 1.5, 0.6),
    'strongman': Voice(56, 0.66, 1.0, 0.45, 0.25),
}
CLOWNS = {'j': Voice(270, 1.15, 0.15, 0.25, 0),
          'k': Voice(135, 0.9, 0.4, 0.3, 0.1)}
DOG = Voice(290, 1.05, 0.6, 0.6, 0.1)
HOUND = Voice(170, 0.9, 0.95, 0.8, 0.6)
PIG = Voice(420, 1.25, 0.7, 0.3, 0.4)
MAN = Voice(135, 1.0, 0.15, 0.25, 0)
WOMAN = Voice(480, 1.18, 0.05, 0.15, 0)

# Mood: each take's vowels, pitch contour and length.
MOODS = {
    'groan': (('uroou', (0.8, 1, 1.1, 0.9, 0.7), 1.4),
              ('rearu', (0.9, 1.15, 0.9, 1, 0.75), 1.2)),
    'attack': (('reaaa', (1, 1.5, 1.8, 1.7, 1.2), 0.7),
               ('uaaer', (1.2, 1.9, 1.6, 1.1), 0.55)),
    'hurt': (('aru', (1.7, 1.5, 1), 0.26), ('eau', (1.4, 1.8, 1.1), 0.3)),
    'death': (('aaoru', (1.6, 1.9, 1.4, 1, 0.7, 0.5), 1.2),
              ('ieaou', (1.9, 1.7, 1.5, 0.9, 0.55), 1.0),
              ('oarru', (1.2, 1.7, 1.1, 1.25, 0.7, 0.45), 1.35)),
}


def utter(voice, vowels, contour, length):
    """One breath of a voice."""
    pitch = voice.pitch * curve(contour, length) * (
        1 + 0.04 * wander(length, 14)
        + 0.09 * voice.growl * wander(length, 170))
    cords = saw(pitch, length) * (1 + voice.growl * sine(pitch / 2, length))
    source = cords + 1.6 * voice.breath * noise(length, 300, 7000)
    source *= 1 - voice.gargle * np.abs(wander(length, 55))
    tracks = np.array([VOWELS[vowel] for vowel in vowels]).T * voice.throat
    mouth = sum(gain * resonate(source, track, width)
                for track, (gain, width) in zip(tracks, FORMANTS))
    mouth += 0.12 * band(source, 60, 300)
    swell = curve([0, 0.9, 1, 1, 0.9, 0.9, 0.8, 0.65, 0.45, 0.2, 0], length)
    return unit(drive(mouth, 1.5 + 2 * voice.growl) * swell)


def cry(voice, *take):
    """One breath, heard down a street."""
    return reverb(utter(voice, *take))


def laugh(voice, vowels, gap, steps):
    """Breathy syllables on the given pitch steps, the last drawn out."""
    layers = []
    for i, step in enumerate(steps):
        length = gap * (3.2 if i == len(steps) - 1 else 0.8)
        start = i * gap + uniform(0, 0.015)
        puff = utter(voice._replace(breath=9), vowels, 1, gap * 0.5)
        tone = utter(voice, vowels, (step, step * 1.1, step * 0.8), length)
        layers += [(start, 0.25 * puff), (start + gap * 0.25, tone)]
    return reverb(mix(*layers), 1.1, 0.3)


def barks(voice, *starts):
    """A bark at each time."""
    return reverb(mix(*(
        (start, utter(voice, 'oaou', (1, uniform(1.5, 1.8), 1.2, 0.7), 0.16))
        for start in starts)))


def honk():
    """A red nose being squeezed."""
    horn = Voice(370, 1.3, 0, 0.05, 0)
    return mix(thump(140, 0.1), utter(horn, 'ea', (0.9, 1, 1), 0.13),
               (0.15, utter(horn, 'ae', (0.8, 0.78, 0.7), 0.2)))


def oink():
    """A snort and a squeal."""
    snort = utter(PIG._replace(pitch=70), 'oro', (1, 1.4, 0.9), 0.15)
    return mix(snort, (len(snort) / RATE,
                       cry(PIG, 'uiie', (1.3, 2.4, 2.6, 1.6), 0.4)))


# The game gives these kinds the death cries of others: the spitter the
# walker's, the crawler the nurse's. The crawler never rears up to groan:
# it comes crawling, and its arrival draws the walkers' groans.
NOT_MADE = {('spitter', 'death'), ('crawler', 'death'), ('crawler', 'groan')}

CLIPS = {
    **{f'{kind}_{mood}_{i}': (-21 if mood == 'groan' else -18,
                              partial(cry, voice, *take))
       for kind, voice in MONSTERS.items() for mood, takes in MOODS.items()
       for i, take in enumerate(takes) if (kind, mood) not in NOT_MADE},
    **{f'clown_{kind}_{mood}': (-17, partial(cry, voice, *MOODS[mood][0]))
       for kind, voice in CLOWNS.items()
       for mood in ('attack', 'hurt', 'death')},
    'clown_j_laugh': (-16, lambda: laugh(
        CLOWNS['j'], 'ie', 0.13, (1.4, 1.7, 1.9, 1.8, 1.6, 1.5, 1.3, 1.8))),
    'clown_k_laugh': (-16, lambda: laugh(
        CLOWNS['k'], 'oa', 0.21, (1.2, 1.6, 1.45, 1.3, 1.15, 1))),
    'clown_come': (-15, lambda: mix(
        0.4 * slide_whistle([450, 700, 1700], 0.45), (0.4, laugh(
            CLOWNS['j'], 'aa', 0.16, (1.1, 1.5, 1.4, 1.25, 1.1, 1.3))))),
    'clown_head_hit': (-16, honk),
    'strongman_roar': (-12, lambda: reverb(mix(*(
        utter(MONSTERS['strongman'], 'uoaaaor',
              np.array((1, 1.6, 1.9, 1.8, 1.7, 1)) * step, 2)
        for step in (1, 1.48, 2.05))), 1.5, 0.35)),
    'spit': (-18, lambda: mix(
        utter(MONSTERS['spitter'], 'rro', (0.7, 1.2), 0.3),
        (0.25, splat(0.15, 220)), (0.25, whoosh([3000, 1200], 0.25)))),
    'dog_come': (-16, lambda: barks(DOG, 0, 0.24, 0.62)),
    'dog_growl': (-20, lambda: cry(HOUND, 'urrer', (0.4, 0.5, 0.42, 0.55), 1)),
    'dog_attack': (-17, lambda: barks(HOUND, 0, 0.2)),
    'dog_hurt': (-19, lambda: cry(WOMAN, 'iau', (1.7, 2.4, 1.3), 0.18)),
    'dog_death': (-19, lambda: cry(DOG._replace(growl=0.1, breath=0.15),
                                   'iauu', (3, 3.6, 2.6, 2.3, 1.4), 0.8)),
    'pig_hit': (-17, oink),
    'hostage_scream': (-17, lambda: cry(WOMAN, 'eaaa',
                                        (1.2, 1.8, 1.85, 1.7, 1.2), 0.95)),
    'hero_hurt': (-16, lambda: utter(MAN, 'aaru', (1.4, 1.55, 1.1, 0.8), 0.3)),
    'hero_death': (-15, lambda: cry(MAN, *MOODS['death'][0])),
}
