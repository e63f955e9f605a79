"""Signal building blocks. A signal is a float array at RATE; times are in
seconds and frequencies in hertz. A "curve" is a number, or a list of values
spread evenly over the signal's length."""

import zlib

import numpy as np
from scipy import ndimage, signal

RATE = 44100
CEILING = 0.78  # leaves room for the encoder's overshoot


def seed(name):
    """Make the noise that follows depend on a clip's name alone."""
    np.random.seed(zlib.crc32(name.encode()))


def uniform(low, high):
    """A random number from the seeded stream."""
    return np.random.uniform(low, high)


def clock(length):
    """The time of each sample."""
    return np.arange(round(length * RATE)) / RATE


def curve(points, length):
    """A curve's value at each sample."""
    points = np.atleast_1d(points)
    return np.interp(clock(length), np.linspace(0, length, len(points)),
                     points)


def decay(length, attack=0.0005):
    """An envelope that falls by 52 dB over its length."""
    t = clock(length)
    return np.minimum(t / attack, 1) * np.exp(-6 * t / length)


def unit(x):
    """Scale to a peak of one."""
    return x / np.abs(x).max()


def band(x, low, high):
    """Keep the frequencies between low and high."""
    return signal.sosfilt(
        signal.butter(2, (low, high), 'band', fs=RATE, output='sos'), x)


def noise(length, low=20, high=18000):
    """Band-limited noise."""
    return unit(band(np.random.randn(len(clock(length))), low, high))


def wander(length, speed):
    """A slow random drift between -1 and 1."""
    return curve(np.random.uniform(-1, 1, int(length * speed) + 2), length)


def cycles(pitch, length):
    """The running phase, in turns, of a pitch curve."""
    return np.cumsum(curve(pitch, length)) / RATE


def sine(pitch, length):
    """A sine that follows a pitch curve."""
    return np.sin(2 * np.pi * cycles(pitch, length))


def saw(pitch, length):
    """A sawtooth that follows a pitch curve, its jump rounded off so that
    it does not alias."""
    phase = cycles(pitch, length) % 1
    step = curve(pitch, length) / RATE
    return (2 * phase - 1 + np.maximum(1 - phase / step, 0) ** 2
            - np.maximum(1 - (1 - phase) / step, 0) ** 2)


def resonate(x, centre, width):
    """Pass through a resonance whose centre follows a curve."""
    centres = curve(centre, len(x) / RATE)
    out, state = np.empty_like(x), np.zeros(2)
    for i in range(0, len(x), 64):
        b, a = signal.iirpeak(centres[i], centres[i] / width, RATE)
        out[i:i + 64], state = signal.lfilter(b, a, x[i:i + 64], zi=state)
    return out


def drive(x, amount):
    """Saturate."""
    return np.tanh(unit(x) * amount)


def mix(*layers):
    """Sum layers, each a signal or a (start time, signal) pair."""
    placed = [item if isinstance(item, tuple) else (0, item)
              for item in layers]
    placed = [(round(start * RATE), x) for start, x in placed]
    out = np.zeros(max(start + len(x) for start, x in placed))
    for start, x in placed:
        out[start:start + len(x)] += x
    return out


def burst(length, low, high, attack=0.0005):
    """A dying puff of noise."""
    return noise(length, low, high) * decay(length, attack)


def thump(pitch, length):
    """A drum-like sine that drops to its pitch."""
    drop = 1 + 2.5 * np.exp(-clock(length) / 0.014)
    return sine(pitch * drop, length) * decay(length)


def ring(pitch, length, modes=(1, 1.59, 2.33, 2.92, 4.11, 5.43)):
    """A struck object; its higher modes are weaker and die sooner."""
    return unit(mix(*(
        sine(pitch * mode, length / mode ** 0.5)
        * decay(length / mode ** 0.5) / mode ** 0.7
        for mode in modes if pitch * mode < 17000)))


def whoosh(centre, length, width=700):
    """Moving air that swells and fades."""
    swell = curve([0, 0.4, 1, 0.35, 0], length)
    return unit(resonate(noise(length, 80, 7000), centre, width) * swell)


def scatter(count, length, grain):
    """Debris: calls of grain() that thin out and fade over the length."""
    return mix(*((length * when ** 1.6, grain() * (1 - 0.85 * when))
                 for when in np.random.rand(count)))


def reverb(x, length=0.6, wet=0.2):
    """Add the dark reflections of a street."""
    tail = mix((0.012, burst(length, 120, 1400, 0.01)),
               (0.008, 0.6 * burst(length / 2, 1400, 6000, 0.004)))
    return mix(x, wet * signal.fftconvolve(x, tail / np.linalg.norm(tail)))


def loudness(x, window=None):
    """K-weighted level in LUFS (ungated) of the whole signal, or of its
    loudest window."""
    shelf = signal.lfilter([1.53084, -2.65098, 1.16908],
                           [1, -1.66366, 0.71260], x, axis=0)
    power = signal.lfilter([1, -2, 1], [1, -1.98917, 0.98920], shelf,
                           axis=0) ** 2
    power = power.reshape(len(x), -1).sum(axis=1)
    if window:
        power = ndimage.uniform_filter1d(power, int(window * RATE),
                                         mode='constant').max()
    return -0.691 + 10 * np.log10(np.mean(power))


def limit(x, edges):
    """Ride the gain down ahead of every peak above CEILING."""
    peak = np.abs(x).reshape(len(x), -1).max(axis=1)
    gain = CEILING / ndimage.maximum_filter1d(np.maximum(peak, CEILING), 301,
                                              mode=edges)
    return (x.T * ndimage.uniform_filter1d(gain, 301, mode=edges)).T


def master(x, level, window=None, edges='nearest'):
    """Bring to a loudness without passing CEILING."""
    for _ in range(3):
        x = limit(x * 10 ** ((level - loudness(x, window)) / 20), edges)
    return x


def repitch(x, factor):
    """Play faster and higher (factor above 1) or slower and lower."""
    return np.interp(np.arange(0, len(x) - 1, factor), np.arange(len(x)), x)


def punch(x, amount=0.8):
    """Trade some of the low end for its overtones, so that a blast still
    thumps on a speaker too small to play its bass."""
    low = band(x, 30, 300)
    overtones = band(drive(low, 4), 400, 3500)
    return x - 0.5 * low + amount * np.abs(x).max() * overtones


def trim(x):
    """Cut the silence at both ends and fade the cuts."""
    heard = np.flatnonzero(np.abs(unit(x)) > 0.002)
    x = x[heard[0]:heard[-1]].copy()
    fade = min(len(x) // 4, 1500)
    x[:16] *= np.linspace(0, 1, 16)
    x[-fade:] *= np.linspace(1, 0, fade)
    return x
