"""Impacts, blasts, traps, machines, pick-ups and buttons."""

from functools import partial

import numpy as np

from sound.dsp import (band, burst, curve, decay, drive, mix, noise, reverb,
                       ring, saw, scatter, sine, thump, uniform, wander,
                       whoosh)

WOOD = (1, 1.47, 2.09, 2.56, 3.9)
BELL = (1, 2, 2.76, 4.07, 5.4)


def chip():
    """A falling crumb of stone."""
    pitch = uniform(700, 4000)
    return burst(0.025, pitch, pitch * 2)


def leaf():
    """A torn page fluttering."""
    return burst(0.015, 2500, 9000)


def knock(pitch, length=0.09):
    """A tap on wood."""
    return mix(ring(pitch, length, WOOD), 0.6 * burst(0.02, 600, 5000))


def drip():
    """A small wet bubble."""
    pitch = uniform(300, 1100)
    return sine([pitch, pitch * 2], 0.05) * decay(0.05, 0.003)


def splat(length, pitch):
    """Something wet being hit."""
    slop = burst(length, 400, 4000) * np.abs(wander(length, 90))
    return drive(mix(0.8 * thump(pitch, 0.13), burst(0.04, 700, 5000),
                     1.5 * slop, 0.25 * scatter(7, length, drip)), 2)


def head_shot(pitch):
    """A crack of bone and a burst melon."""
    return mix(knock(pitch * 7), splat(0.4, pitch),
               0.6 * scatter(9, 0.08, chip))


def shards(count, length):
    """Glass or ice falling."""
    return mix(burst(0.12, 2000, 11000), 0.4 * scatter(
        count, length, lambda: ring(uniform(2000, 6500), uniform(0.05, 0.3))))


def explosion(length, pitch):
    """A blast, rolling fire and falling rubble."""
    roll = burst(length, 35, 420, 0.01) * (1 + 0.5 * wander(length, 22))
    blast = mix(1.5 * burst(0.12, 800, 9000), thump(pitch, length / 2),
                1.3 * roll, 1.8 * burst(length / 2, 500, 3000))
    return reverb(mix(drive(blast, 4.5),
                      (0.2, 0.16 * scatter(45, length / 2, chip))), 1.4, 0.3)


def arc(length):
    """Mains hum torn by sparks."""
    hum = saw(110 + 14 * wander(length, 40), length)
    sparks = noise(length, 2000, 10000) * (hum > 0.4) * wander(length, 70)
    return (drive(band(hum, 150, 5000) + 3 * sparks, 3)
            * curve([1, 0.8, 0.9, 0.5, 0], length))


def freeze():
    """A cold gust, creaking frost and glitter."""
    return reverb(mix(whoosh([500, 2500, 6000, 3000], 1.3, 900),
                      thump(70, 0.5), 0.5 * shards(8, 0.3),
                      (0.45, 0.6 * shards(40, 1.1))), 1.3, 0.4)


def windmill():
    """A struck latch, a creaking axle and sails picking up speed."""
    creak = band(saw([45, 80, 60, 110], 0.6), 700, 1600)
    return mix(ring(420, 0.6), (0.1, creak * curve([0, 1, 1, 0], 0.6)),
               *((0.3 + 0.42 * i ** 0.78, 0.7 * whoosh([250, 800, 300], 0.3,
                                                       300))
                 for i in range(8)))


def plane():
    """Two propellers passing overhead."""
    length = 5.5
    pitch = curve([98, 98, 96, 88, 76, 72, 71, 70], length)
    blades = saw(pitch, length) + saw(pitch * 1.013, length)
    air = noise(length, 200, 3000) * (1.2 + sine(pitch / 4, length))
    return (band(drive(blades + air, 3), 60, 1900)
            * curve([0, 0.35, 0.8, 1, 0.6, 0.3, 0.1, 0], length))


def alarm_clock():
    """Ticking, then a hammer between two bells."""
    ticks = [(i * 0.16, knock(1900 - i % 2 * 500, 0.04)) for i in range(6)]
    bells = [(1 + i * 0.042, uniform(0.3, 0.5)
              * ring(1850 + i % 2 * 370, 0.35, BELL)) for i in range(34)]
    return mix(*ticks, *bells)


def chime(gap, *pitches):
    """Small bells, one after another."""
    return reverb(mix(*((i * gap, ring(pitch, 0.45, BELL))
                        for i, pitch in enumerate(pitches))))


def coins(count, length):
    """Coins poured on a counter."""
    return scatter(count, length,
                   lambda: ring(uniform(2600, 4300), 0.25, BELL))


def boing():
    """A jack-in-the-box's spring."""
    pitch = curve([150, 300, 360], 0.6) * (1 + 0.2 * sine([22, 12], 0.6))
    return mix(knock(330), band(saw(pitch, 0.6), 200, 1800) * decay(0.6) ** .6)


def slide_whistle(pitch, length):
    """A clown's whistle."""
    tone = sine(curve(pitch, length) * (1 + 0.015 * sine(7, length)), length)
    return reverb((tone + 0.2 * noise(length, 900, 4000))
                  * curve([0, 1, 1, 1, 1, 1, 0], length))


def ricochet():
    """A bullet singing off steel."""
    return mix(burst(0.03, 1500, 10000), ring(1150, 0.3),
               0.3 * sine([4200, 2600, 1900], 0.4) * decay(0.4, 0.02))


CLIPS = {
    **{f'hit_flesh_{i}': (-20, partial(splat, 0.16, pitch))
       for i, pitch in enumerate((120, 145, 170))},
    **{f'head_shot_{i}': (-15, partial(head_shot, pitch))
       for i, pitch in enumerate((95, 115, 140))},
    'hit_stone': (-23, lambda: mix(burst(0.07, 500, 7000), thump(190, 0.05),
                                   0.4 * scatter(9, 0.25, chip))),
    'hit_paper': (-23, lambda: mix(thump(130, 0.07), burst(0.06, 300, 3000),
                                   0.3 * scatter(10, 0.3, leaf))),
    'hit_wood': (-22, lambda: mix(knock(310, 0.15),
                                  0.3 * scatter(5, 0.1, chip))),
    'hit_metal': (-22, ricochet),
    'hit_helmet': (-18, lambda: mix(ring(720, 0.55), chip())),
    'hit_barrel': (-19, lambda: mix(ring(175, 0.5), ring(470, 0.2), chip())),
    'shell_drop': (-29, lambda: mix(*((when, ring(3700, 0.12) * (1 - 3 * when))
                                      for when in (0, 0.11, 0.18, 0.22)))),
    'crate_break': (-16, lambda: mix(
        thump(100, 0.2), burst(0.2, 400, 5000),
        0.6 * scatter(14, 0.5, lambda: knock(uniform(220, 750))))),
    'body_fall': (-22, lambda: mix(thump(75, 0.2), burst(0.2, 120, 900),
                                   (0.13, 0.5 * burst(0.15, 120, 700)))),
    'body_burst': (-15, lambda: mix(splat(0.7, 70),
                                    (0.2, splat(0.3, 140) / 3))),
    'explosion': (-11, lambda: explosion(2.4, 46)),
    'grenade_explosion': (-11, lambda: explosion(1.4, 64)),
    'stomp': (-13, lambda: explosion(0.6, 42)),
    'ice_freeze': (-15, freeze),
    'ice_shatter': (-16, lambda: mix(thump(130, 0.15), shards(30, 0.6))),
    'electric_shock': (-17, lambda: arc(0.9)),
    'windmill': (-17, windmill),
    'plane': (-16, plane),
    'alarm_throw': (-18, lambda: mix(whoosh([400, 1800, 700], 0.35),
                                     (0.1, 0.3 * ring(1850, 0.4, BELL)))),
    'alarm_clock': (-18, alarm_clock),
    'swing': (-20, lambda: whoosh([300, 1300, 400], 0.28, 400)),
    'sword_throw': (-19, lambda: mix(0.4 * ring(2400, 0.6), *(
        (i * 0.13, whoosh([700, 2200, 900], 0.14)) for i in range(5)))),
    'spit_splat': (-17, lambda: mix(splat(0.35, 180),
                                    0.3 * burst(0.9, 4000, 10000, 0.1))),
    'player_hit': (-13, lambda: mix(splat(0.2, 72), burst(0.25, 200, 1500))),
    'clown_hide': (-19, lambda: slide_whistle([1700, 1400, 800, 450], 0.6)),
    'clown_box_hit': (-17, boing),
    'coin': (-20, lambda: chime(0.06, 1976, 2637)),
    'pick_up': (-18, lambda: chime(0.055, 784, 1047, 1319, 1568)),
    'ui_play': (-17, lambda: mix(knock(400), chime(0.08, 587, 880, 1175))),
    'ui_button': (-22, lambda: mix(knock(740), (0.035, knock(1110) / 2))),
    'ui_back': (-22, lambda: mix(knock(620), (0.06, knock(415, 0.12)))),
    'ui_buy': (-17, lambda: mix(knock(300), 0.4 * coins(9, 0.3),
                                (0.12, ring(2093, 1.0, BELL)))),
    'ui_upgrade': (-17, lambda: mix(ring(900, 0.25), (0.12, ring(900, 0.25)),
                                    (0.24, chime(0.06, 880, 1109, 1319,
                                                 1760)))),
    'ui_star': (-17, lambda: mix(thump(120, 0.2),
                                 chime(0.035, 1175, 1760, 2349))),
}
