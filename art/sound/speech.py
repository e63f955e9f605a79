"""Spoken lines: the hero over his radio, and the hostage."""

import subprocess
import tempfile
from functools import partial

from scipy import signal
from scipy.io import wavfile

from sound.dsp import (RATE, band, burst, decay, drive, mix, noise, reverb,
                       sine, trim, unit)

HERO_LINES = {
    'start': ("Boots on the ground. Let's go.", "The show starts now.",
              "I'm in. Moving up.", "Time to close this fair."),
    'head_shot': ("Head shot!", "Right between the eyes.", "Lights out.",
                  "Give that man a prize."),
    'wave': ("Area clear. Moving on.", "Keep them coming.",
             "More of them ahead."),
    'skill': ("Try this one!", "Special delivery!", "My turn."),
    'barrel': ("Now that's fire works!",),
}


def say(text, voice, *settings):
    """A line read by one of flite's voices."""
    options = [word for item in settings for word in ('--setf', item)]
    with tempfile.NamedTemporaryFile(suffix='.wav') as file:
        subprocess.run(['flite', '-voice', voice, *options, '-t', text,
                        '-o', file.name], check=True)
        rate, samples = wavfile.read(file.name)
    return unit(trim(signal.resample_poly(samples.astype(float), RATE, rate)))


def radio(text):
    """A line through a narrow, overdriven channel with its squelch."""
    words = band(say(text, 'rms', 'duration_stretch=0.88'), 380, 3200)
    words = band(drive(words, 4), 300, 3600)
    length = len(words) / RATE
    return mix(0.2 * sine(1450, 0.06) * decay(0.06) ** 0.4, (0.07, words),
               0.035 * noise(length + 0.07, 500, 4000),
               (length + 0.05, 0.5 * burst(0.16, 900, 4500)))


def hostage(text):
    """A frightened woman calling out."""
    return reverb(drive(say(text, 'slt', 'int_f0_target_mean=265',
                            'int_f0_target_stddev=45'), 2))


CLIPS = {
    **{f'hero_{occasion}_{i}': (-14, partial(radio, line))
       for occasion, lines in HERO_LINES.items()
       for i, line in enumerate(lines)},
    'hostage_help': (-15, partial(hostage, "Help! Help me!")),
    'hostage_thanks': (-15, partial(hostage, "Oh, thank you!")),
}
