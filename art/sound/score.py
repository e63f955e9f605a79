"""A small score: notes in, FluidSynth's rendering out. Time is counted in
eighth notes. A tune is written "D5:2 F5 -:3 | ...": a pitch or a rest and its
length (one when left out), with a stroke between bars."""

import random
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from sound.dsp import RATE, loudness

SOUND_FONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2'
TICKS = 240  # to an eighth note
DRUMS = 9  # the percussion channel
STEPS = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}
CHORDS = {'': (0, 4, 7), 'm': (0, 3, 7), '7': (0, 4, 10), 'dim': (0, 3, 6)}


def split_note(text):
    """The semitone that a note or chord name starts with, and the rest."""
    shift = {'#': 1, 'b': -1}.get(text[1:2], 0)
    return STEPS[text[0]] + shift, text[1 + abs(shift):]


def above(step, floor):
    """The lowest key of a semitone that is not under the floor."""
    return floor + (step - floor) % 12


def variable_length(number):
    """A number in MIDI's seven-bits-a-byte form."""
    out = [number & 127]
    while number := number >> 7:
        out.insert(0, number & 127 | 128)
    return bytes(out)


class Score:
    """Notes on channels, at one tempo (quarter notes a minute)."""

    def __init__(self, tempo, bar=8):
        self.quarter = round(60e6 / tempo)  # microseconds
        self.bar = bar
        self.events = []
        self.levels = {}
        self.free = [channel for channel in range(16) if channel != DRUMS]
        self.touch = random.Random(tempo)

    def player(self, program, level=0, pan=64, channel=None):
        """Seat a General MIDI instrument and return its channel. `level` is
        its place in the mix, in decibels against the others."""
        channel = self.free.pop(0) if channel is None else channel
        self.levels[channel] = level
        self.events.append((0, bytes((0xC0 | channel, program))))
        for control, value in ((10, pan), (91, 45)):
            self.events.append((0, bytes((0xB0 | channel, control, value))))
        return channel

    def note(self, channel, start, length, key, force):
        """Add a note, struck a little unevenly."""
        force = min(127, force + self.touch.randint(-5, 5))
        self.events += [
            (round(start * TICKS), bytes((0x90 | channel, key, force))),
            (round((start + length * 0.92) * TICKS),
             bytes((0x80 | channel, key, 0)))]

    def tune(self, channel, start, text, shift=0, force=105):
        """Add a written tune, transposed by `shift` semitones."""
        for bar in text.split('|'):
            end = start + self.bar
            for word in bar.split():
                name, _, length = word.partition(':')
                length = float(length or 1)
                if name != '-':
                    step, octave = split_note(name)
                    key = step + 12 * (int(octave) + 1) + shift
                    self.note(channel, start, length, key, force)
                start += length
            if start != end:
                raise ValueError(f'bar of the wrong length: {bar}')

    def strokes(self, start, pattern):
        """(time, length, symbol) for each stroke of a one-bar pattern, in
        which "." rests and "_" holds."""
        step = self.bar / len(pattern)
        for i, symbol in enumerate(pattern):
            if symbol not in '._':
                rest = pattern[i + 1:]
                held = len(rest) - len(rest.lstrip('_'))
                yield start + i * step, (1 + held) * step, symbol

    def accompany(self, channel, start, chords, pattern, floor, force=90):
        """Play a pattern on one chord a bar: "1", "3", "5" and "8" are the
        chord's notes, "p" is a power chord and "c" the whole chord."""
        for bar, name in enumerate(chords.split()):
            step, kind = split_note(name)
            root = above(step, floor)
            third, fifth = CHORDS[kind][1], 6 if kind == 'dim' else 7
            keys = {'1': [root], '3': [root + third], '5': [root + fifth],
                    '8': [root + 12], 'p': [root, root + fifth],
                    'c': [above(step + i, floor) for i in CHORDS[kind]]}
            for time, length, symbol in self.strokes(start + bar * self.bar,
                                                     pattern):
                for key in keys[symbol]:
                    self.note(channel, time, length, key, force)

    def drum(self, start, groove):
        """Add one bar of {drum key: pattern}; "x" is loud and "o" soft."""
        for key, pattern in groove.items():
            for time, _, symbol in self.strokes(start, pattern):
                self.note(DRUMS, time, 0.4, key, 112 if symbol == 'x' else 72)

    def midi(self, channel):
        """A channel as a MIDI file, with time for the last notes to die."""
        track = b'\0\xff\x51\3' + self.quarter.to_bytes(3, 'big')
        now = 0
        for tick, message in sorted(self.events, key=lambda event: event[0]):
            if message[0] & 15 == channel:
                track += variable_length(tick - now) + message
                now = tick
        track += variable_length(16 * TICKS) + b'\xff\x2f\0'
        return (b'MThd' + struct.pack('>IHHH', 6, 0, 1, 2 * TICKS)
                + b'MTrk' + struct.pack('>I', len(track)) + track)

    def stem(self, channel):
        """A channel as stereo samples."""
        with tempfile.TemporaryDirectory() as folder:
            source, raw = Path(folder, 'score.mid'), Path(folder, 'out.raw')
            source.write_bytes(self.midi(channel))
            subprocess.run(
                ['fluidsynth', '-niq', '-r', str(RATE), '-T', 'raw', '-O',
                 'float', '-o', 'synth.reverb.room-size=0.65', '-F', raw,
                 SOUND_FONT, source], check=True)
            return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)

    def render(self):
        """The mix. Each instrument is measured and set to its level, since
        the sound font's own differ by as much as 15 dB."""
        stems = []
        for channel, level in self.levels.items():
            stem = self.stem(channel)
            stems.append(stem * 10 ** ((level - loudness(stem, 2)) / 20))
        size = max(map(len, stems))
        return sum(np.pad(x, ((0, size - len(x)), (0, 0))) for x in stems)

    def loop(self, eighths):
        """Render so many eighths with what rings on past the end laid over
        the start, so that the seam cannot be heard."""
        size = round(eighths * self.quarter / 2e6 * RATE)
        samples = self.render()
        tail = samples[size:2 * size]
        samples[:len(tail)] += tail
        return samples[:size]
