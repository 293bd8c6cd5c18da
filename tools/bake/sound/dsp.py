"""Signal processing shared by the music and the effects. Time runs along an array's last axis."""

import subprocess

import numpy as np

RATE = 44100
CEILING = 0.84  # Leaves room for the overshoot that lossy encoding adds.


class RecipeError(Exception):
    """A score or recipe that cannot be baked."""


def run(command, data=None):
    """Runs a tool and returns what it wrote to its standard output."""
    done = subprocess.run([str(word) for word in command], input=data, capture_output=True, check=False)
    if done.returncode != 0:
        raise RecipeError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def window_levels(signal, seconds):
    """The RMS level of each stretch of the given length."""
    power = np.atleast_2d(signal**2).mean(axis=0)
    size = samples(seconds)
    return np.sqrt(np.pad(power, (0, -len(power) % size)).reshape(-1, size).mean(axis=1))


def sounding_level(signal):
    """The RMS level, leaving out the rests."""
    levels = window_levels(signal, 0.4)
    return np.sqrt(np.mean(levels[levels > levels.max() / 6] ** 2))


def mix(placed):
    """Adds up mono signals, given as pairs of a start in seconds and a signal."""
    placed = [(samples(start), signal) for start, signal in placed]
    total = np.zeros(max(start + len(signal) for start, signal in placed), np.float32)
    for start, signal in placed:
        total[start : start + len(signal)] += signal
    return total


def fold(signal, length):
    """Makes a seamless loop by laying whatever rings past the end over the beginning."""
    loop = np.zeros(signal.shape[:-1] + (length,), np.float32)
    for start in range(0, signal.shape[-1], length):
        lap = signal[..., start : start + length]
        loop[..., : lap.shape[-1]] += lap
    return loop


def sweep_filter(signal, lowpass, highpass, resonance):
    """Filters a mono signal between two moving cut-offs, each given per sample or None."""
    size, hop = 512, 128
    padded = np.pad(signal, (size, size + -len(signal) % hop))
    window = np.hanning(size + 1)[:-1]
    frames = np.lib.stride_tricks.sliding_window_view(padded, size)[::hop] * window
    centres = np.clip(np.arange(len(frames)) * hop - size // 2, 0, len(signal) - 1)
    bins = np.fft.rfftfreq(size, 1 / RATE) + 1
    spectra = np.fft.rfft(frames)
    if lowpass is not None:
        ratio = bins / lowpass[centres, None]
        spectra /= np.hypot(1 - ratio**2, ratio / resonance)
    if highpass is not None:
        spectra /= np.hypot(1, (highpass[centres, None] / bins) ** 2)
    frames = np.fft.irfft(spectra) * window
    total = np.zeros(len(padded))
    for offset in range(0, size, hop):
        total[offset : offset + len(frames) * hop] += frames[:, offset : offset + hop].ravel()
    return total[size : size + len(signal)] / 1.5


def reverb(signal, seconds, seed=0):
    """The ring of a room, without the direct sound, for a mono signal. The seed tells the two ears apart."""
    count = samples(seconds)
    noise = np.random.RandomState(seed).standard_normal(count)
    room = sweep_filter(noise, np.geomspace(9000, 1500, count), np.full(count, 300), 0.7)
    room = np.pad(room * np.geomspace(1, 0.001, count), (samples(0.015), 0))
    room /= np.linalg.norm(room)
    size = 4 << len(room).bit_length()
    block = size - len(room)
    response = np.fft.rfft(room, size)
    total = np.zeros(len(signal) + size, np.float32)
    for start in range(0, len(signal), block):
        total[start : start + size] += np.fft.irfft(np.fft.rfft(signal[start : start + block], size) * response)
    return total[: len(signal) + len(room)]


def limit(loop):
    """Holds a stereo loop under the ceiling by turning it down smoothly around each peak."""
    size, reach = 64, 6
    peaks = np.abs(loop).max(axis=0)
    blocks = np.pad(peaks, (0, -len(peaks) % size)).reshape(-1, size).max(axis=1)
    allowed = CEILING / np.maximum(blocks, CEILING)
    held = np.min([np.roll(allowed, shift) for shift in range(-reach - 1, reach + 2)], axis=0)
    smooth = np.mean([np.roll(held, shift) for shift in range(-reach, reach + 1)], axis=0)
    return loop * np.repeat(smooth.astype(np.float32), size)[: len(peaks)]


def encode(signal, quality):
    """The bytes of an Ogg Vorbis file."""
    channels = np.atleast_2d(signal)
    if not np.isfinite(channels).all():
        raise RecipeError("the result is silent or not a number")
    data = np.round(channels.T * 32767).astype("<i2").tobytes()
    return run(["oggenc", "-Q", "-r", "-C", len(channels), "-R", RATE, "-q", quality, "-s", 1, "-"], data)
