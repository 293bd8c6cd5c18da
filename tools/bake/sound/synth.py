"""The synthesiser. An effect, an instrument or a drum is a list of layers; docs/sound.md lists their settings."""

import re
from dataclasses import dataclass

import numpy as np

import dsp
from dsp import RATE, RecipeError

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


@dataclass
class Layer:
    """One oscillator or spoken phrase with its envelope and filters. A curve is a number or a list to glide through."""

    wave: str = "sine"
    say: str = ""
    speaker: str = "en-us+f3"
    pitch: object = 440
    notes: str = ""
    step: float = 0.1
    repeat: int = 1
    start: float = 0
    length: float = 0
    transpose: float = 0
    scoop: float = 0
    width: float = 0.5
    unison: int = 1
    detune: float = 0.12
    fm: tuple = None
    vibrato: tuple = None
    tremolo: tuple = None
    attack: float = 0.002
    decay: float = 0
    sustain: float = 0
    release: float = 0.015
    lowpass: object = None
    highpass: object = None
    resonance: float = 0.8
    drive: float = 0
    gain: float = 0


def pitch_class(letter, accidental):
    return SEMITONES[letter] + ACCIDENTALS[accidental]


def note_hertz(name):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise RecipeError(f"'{name}' is not a note")
    return dsp.hertz(pitch_class(match[1], match[2]) + 12 * (int(match[3]) + 1))


def curve(points, count):
    if points is None:
        return None
    points = np.log(np.atleast_1d(points).astype(float))
    return np.exp(np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points))


def saw(phase, step):
    """A sawtooth whose edge is rounded over two samples, which keeps it from aliasing."""
    at = phase % 1
    return 2 * at - 1 + np.maximum(1 - at / step, 0) ** 2 - np.maximum(1 - (1 - at) / step, 0) ** 2


def oscillate(layer, frequency, offset, random):
    step = frequency / RATE
    phase = np.cumsum(step) + offset
    if layer.fm:
        ratio, *depth = layer.fm
        phase = phase + curve(depth, len(phase)) * np.sin(2 * np.pi * ratio * phase) / (2 * np.pi)
    match layer.wave:
        case "sine":
            return np.sin(2 * np.pi * phase)
        case "triangle":
            return 4 * np.abs((phase + 0.75) % 1 - 0.5) - 1
        case "saw":
            return saw(phase, step)
        case "pulse":
            return saw(phase, step) - saw(phase + layer.width, step)
        case "noise":
            return random.uniform(-1, 1, len(phase))
        case "crunch":
            return random.uniform(-1, 1, int(phase.max()) + 1)[phase.astype(int)]
    raise RecipeError(f"unknown wave '{layer.wave}'")


def envelope(layer, time):
    level = np.minimum(time / layer.attack, 1) * np.minimum((time[-1] - time) / layer.release, 1)
    if layer.decay:
        level *= layer.sustain + (1 - layer.sustain) * np.exp(-np.maximum(time - layer.attack, 0) / layer.decay)
    if layer.tremolo:
        rate, depth = layer.tremolo
        level *= 1 - depth * (0.5 - 0.5 * np.cos(2 * np.pi * rate * time))
    return level


def shape(layer, signal):
    """Drives, filters and envelops a raw signal. Its peak comes out at the layer's gain."""
    count = len(signal)
    if layer.drive:
        signal = np.tanh(signal * layer.drive)
    if layer.lowpass or layer.highpass:
        signal = dsp.sweep_filter(signal, curve(layer.lowpass, count), curve(layer.highpass, count), layer.resonance)
    signal = signal * envelope(layer, np.arange(count) / RATE)
    return (signal * dsp.gain(layer.gain) / np.abs(signal).max()).astype(np.float32)


def tone(layer, pitch, length):
    """One note of a layer, held for `length` seconds and then released."""
    time = np.arange(dsp.samples(length + layer.release)) / RATE
    bend = layer.transpose + layer.scoop * np.exp(-time / 0.025)
    if layer.vibrato:
        rate, depth, *onset = layer.vibrato
        bend = bend + depth * np.sin(2 * np.pi * rate * time) * (np.minimum(time / onset[0], 1) ** 2 if onset else 1)
    frequency = curve(pitch, len(time)) * 2 ** (bend / 12)
    random = np.random.RandomState(len(time))
    spread = (np.arange(layer.unison) - (layer.unison - 1) / 2) * layer.detune
    voices = [oscillate(layer, frequency * 2 ** (s / 12), index * 0.37, random) for index, s in enumerate(spread)]
    return shape(layer, sum(voices))


def speech(layer):
    spoken = dsp.run(["espeak-ng", "-v", layer.speaker, "-p", layer.pitch, "-s", 165, "-z", "--stdout", layer.say])
    raw = dsp.run(["sox", "-V1", "-t", "wav", "-", "-t", "f32", "-", "gain", -3, "rate", RATE], spoken)
    return shape(layer, np.frombuffer(raw, np.float32))


def strikes(layer):
    """A layer's sounds, each with its start in seconds."""
    if layer.say:
        yield layer.start, speech(layer)
    elif layer.notes:
        for index, chord in enumerate(layer.notes.split() * layer.repeat):
            for name in chord.split("+") if chord != "." else []:
                yield layer.start + index * layer.step, tone(layer, note_hertz(name), layer.length or layer.step)
    else:
        sound = tone(layer, layer.pitch, layer.length or layer.step)
        for index in range(layer.repeat):
            yield layer.start + index * layer.step, sound


def render(layers):
    """Layers that bring their own pitch and length: an effect or a drum."""
    return dsp.mix(strike for settings in layers for strike in strikes(Layer(**settings)))


def render_note(layers, key, length):
    """Layers played as an instrument."""
    return dsp.mix((0, tone(Layer(**settings), dsp.hertz(key), length)) for settings in layers)
