"""Shots and gun handling. CLIPS maps a name to (loudness, recipe)."""

from functools import partial

from sound.dsp import (burst, decay, drive, mix, reverb, ring, saw, sine,
                       thump, whoosh)
from sound.effects import arc


def clack(pitch):
    """Two steel parts meeting."""
    return mix(burst(0.03, 900, 9000), 0.5 * ring(pitch, 0.09),
               0.5 * thump(pitch / 7, 0.05),
               (0.017, 0.4 * ring(pitch * 1.3, 0.05)))


def slide(pitch, length=0.1):
    """A steel part that scrapes along and hits its stop."""
    return mix(0.4 * whoosh([pitch, pitch * 2], length, 1200),
               (length * 0.8, clack(pitch)))


def rack(pitch, gap):
    """An action drawn back and let go."""
    return mix(0.7 * slide(pitch * 1.2), (gap, slide(pitch, 0.06)))


def cloth(length):
    """A sleeve or a sling moving."""
    return 0.3 * whoosh([600, 1900, 900], length, 1500)


def magazine(pitch, length):
    """Catch pressed, magazine out, another slapped home."""
    return mix(0.5 * clack(pitch * 1.5), (0.06, 0.5 * slide(pitch, 0.14)),
               (length * 0.3, cloth(length * 0.4)),
               (length * 0.65, slide(pitch * 0.7)),
               (length * 0.65 + 0.08, thump(130, 0.12)))


def ratchet(pitch, count, gap):
    """A cylinder or a belt clicking along."""
    return mix(*((i * gap, 0.35 * clack(pitch * (1 + i % 3 * 0.07)))
                 for i in range(count)))


def shot(pitch, body, bark, grit, action, delay, tail):
    """A crack, a body of air, the action cycling and the street's echo."""
    crack = burst(0.025, 2000, 12000, 0.0001)
    blast = drive(mix(crack, 0.7 * thump(pitch, body),
                      1.2 * burst(body, bark / 2, bark * 1.6),
                      0.9 * burst(body * 1.4, 110, 600),
                      0.25 * ring(bark / 3, body / 2)), grit)
    echo = burst(tail, 130, bark, 0.02)
    return reverb(mix(blast, (delay, 0.22 * clack(action)),
                      (0.03, 0.22 * echo), (tail / 6, 0.09 * echo)), tail)


def arc_shot():
    """A capacitor emptying through the air."""
    zap = saw([2600, 900, 420, 240, 160, 120], 0.35) * decay(0.35)
    return reverb(mix(0.6 * zap, arc(0.4), 0.6 * thump(90, 0.15)))


def launcher_shot():
    """The hollow pop of a wide tube."""
    tube = mix(thump(85, 0.3), 0.8 * ring(230, 0.25, (1, 3, 5)),
               1.6 * burst(0.09, 500, 5000), 0.9 * burst(0.2, 700, 3500))
    return reverb(mix(drive(tube, 2), 0.25 * whoosh([1800, 500], 0.45)))


def recharge():
    """A rising whine and the snap of a full charge."""
    whine = sine([250, 600, 1300, 2600], 0.8) * decay(0.8)[::-1] ** 0.3
    return mix(clack(1500), 0.3 * whine, (0.76, arc(0.2)))


# Gun id: loudness, then the arguments of shot(). Fast guns are quieter, as
# their shots add up.
SHOTS = {
    0: (-14, 125, 0.16, 1900, 3.0, 2300, 0.055, 0.55),  # MK23
    1: (-12, 78, 0.34, 1250, 5.5, 3100, 0.24, 1.1),  # M500
    2: (-16, 118, 0.11, 1050, 2.4, 1700, 0.04, 0.35),  # UMP45
    3: (-14, 88, 0.19, 1350, 5.0, 1150, 0.05, 0.7),  # AK-47
    4: (-12, 62, 0.42, 950, 6.0, 1000, 0.3, 1.0),  # SPAS
    5: (-12, 72, 0.3, 720, 5.0, 1450, 0.15, 0.8),  # Striker
    6: (-15, 112, 0.13, 2600, 3.8, 2100, 0.04, 0.55),  # HK416
    7: (-16, 165, 0.09, 2300, 2.6, 2800, 0.03, 0.3),  # UZI
    8: (-13, 84, 0.24, 1750, 4.6, 1550, 0.07, 0.9),  # SCAR
    9: (-12, 82, 0.33, 1450, 4.6, 1250, 0.26, 0.75),  # UTS
    10: (-15, 135, 0.14, 1600, 4.2, 1900, 0.045, 0.5),  # QBZ95
    11: (-14, 76, 0.17, 2050, 5.4, 3400, 0.035, 0.75),  # M249
    12: (-11, 56, 0.48, 2200, 7.0, 1300, 0.5, 1.8),  # AWM
    13: (-11, 50, 0.55, 1100, 7.5, 850, 0.13, 1.6),  # M12
    14: (-12, 96, 0.3, 2900, 5.0, 1650, 0.42, 1.4),  # Enfield
    15: (-15, 100, 0.08, 850, 6.5, 2500, 0.025, 0.4),  # rotary gun
    18: (-14, 60, 0.2, 650, 6.0, 750, 0.06, 0.6),  # plane gun
}

HANDLING = {
    'gun_draw': lambda: mix(cloth(0.25), (0.2, clack(1600))),
    'gun_holster': lambda: mix(0.5 * clack(1200), cloth(0.3),
                               (0.24, 0.6 * thump(140, 0.09))),
    'gun_empty': lambda: clack(2900),
    'reload_pistol': lambda: magazine(2200, 0.65),
    'reload_revolver': lambda: mix(clack(2000), (0.15, ratchet(3000, 8, 0.05)),
                                   (0.62, slide(1500))),
    'reload_machine_gun': lambda: magazine(1600, 0.9),
    'reload_rifle': lambda: magazine(1200, 1.0),
    'reload_shell': lambda: mix(0.4 * ring(700, 0.06), (0.06, slide(1100))),
    'reload_belt': lambda: mix(slide(900), (0.3, ratchet(2500, 11, 0.04)),
                               (0.9, slide(700)), (0.98, thump(110, 0.15))),
    'reload_arc': recharge,
    'reload_launcher': lambda: mix(slide(800), (0.4, ring(260, 0.2, (1, 3))),
                                   (0.7, slide(650))),
    'ready_slide': lambda: rack(2000, 0.14),
    'ready_bolt': lambda: mix(0.5 * clack(1900), (0.08, rack(1300, 0.22))),
    'ready_pump': lambda: mix(rack(900, 0.19), (0.24, thump(120, 0.1))),
}

CLIPS = {
    **{f'shot_{gun}': (row[0], partial(shot, *row[1:]))
       for gun, row in SHOTS.items()},
    'shot_16': (-15, arc_shot),
    'shot_17': (-13, launcher_shot),
    **{name: (-21, recipe) for name, recipe in HANDLING.items()},
}
