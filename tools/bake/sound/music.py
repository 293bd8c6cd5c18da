"""Plays a score on its instruments and mixes it into a seamless stereo loop."""

import functools
import tempfile
from pathlib import Path

import numpy as np

import dsp
import midi
import synth
from score import Score

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
DRUM_CHANNEL = 9
# The key and force of each drum letter in a sampled kit.
SAMPLED_DRUMS = {
    "k": (36, 120), "s": (38, 118), "g": (38, 55), "p": (39, 105), "h": (42, 88), "o": (46, 85), "r": (51, 90),
    "t": (48, 110), "m": (43, 115), "c": (49, 100), "z": (70, 85), "b": (63, 100),
}  # fmt: skip
GATE = 0.92
ECHO_BEATS = 0.75
ECHO_FEEDBACK = 0.45
ROOM_SECONDS = 1.8
WIDTH_SECONDS = 0.013
PUMP_SECONDS = 0.2


def render(text, band):
    score = Score(text, band["roles"])
    length = dsp.samples(score.beats * 60 / score.tempo)
    pump = pump_curve(score, length)
    total = np.zeros((2, length), np.float32)
    room = np.zeros(length, np.float32)
    for voice, notes in score.notes.items():
        role = band["roles"][voice]
        stem = dsp.fold(play(notes, band["instruments"][score.instruments[voice]], score.tempo), length)
        stem *= dsp.gain(role["level"]) / dsp.sounding_level(stem)
        stem *= 1 - role.get("pump", 0) * pump
        total += place(stem, role, score.tempo)
        room += stem * role.get("room", 0)
    total += [dsp.fold(dsp.reverb(room, ROOM_SECONDS, ear), length) for ear in range(2)]
    # Limiting costs a little level, which the second pass gives back.
    for _ in range(2):
        total = dsp.limit(total * float(dsp.gain(score.level) / np.sqrt(np.mean(total**2))))
    return total


def pump_curve(score, length):
    """1 at each kick and falling back to 0: how far the other voices make room for it."""
    dip = np.interp(np.arange(dsp.samples(PUMP_SECONDS)) / dsp.RATE, [0, 0.005, PUMP_SECONDS], [0, 1, 0])
    kicks = [(note.start * 60 / score.tempo, dip) for note in score.notes["drums"] if note.key == "k"]
    return np.minimum(dsp.fold(dsp.mix(kicks), length), 1)


def place(stem, role, tempo):
    """Sets a mono voice in the stereo picture, with echoes that bounce from side to side."""
    pan = role.get("pan", 0)
    right = np.roll(stem, dsp.samples(WIDTH_SECONDS)) if role.get("wide") else stem
    sides = np.stack([stem * (1 - pan), right * (1 + pan)])
    for index in range(4 if "echo" in role else 0):
        delay = dsp.samples((index + 1) * ECHO_BEATS * 60 / tempo)
        sides[index % 2] += np.roll(stem, delay) * (role["echo"] * ECHO_FEEDBACK**index)
    return sides


def accent(note):
    """Notes on the beat are played a little harder than those between."""
    return 1 if note.start % 1 == 0 else 0.92 if note.start % 0.5 == 0 else 0.8


def play(notes, instrument, tempo):
    if "program" in instrument:
        return play_sampled(notes, instrument, tempo)

    @functools.cache
    def sound(key, beats):
        if "drums" in instrument:
            return synth.render(instrument["drums"][key])
        return synth.render_note(instrument["layers"], key, beats * GATE * 60 / tempo)

    return dsp.mix((note.start * 60 / tempo, sound(note.key, note.length) * accent(note)) for note in notes)


def play_sampled(notes, instrument, tempo):
    is_kit = instrument.get("kit", False)
    strokes = [SAMPLED_DRUMS[note.key] if is_kit else (note.key, 108) for note in notes]
    velocities = [round(force * accent(note) ** 0.5) for note, (_, force) in zip(notes, strokes)]
    notes = [midi.Note(note.start, note.length * GATE, key) for note, (key, _) in zip(notes, strokes)]
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder, "in.mid"), Path(folder, "out.raw")
        source.write_bytes(midi.write(notes, velocities, tempo, DRUM_CHANNEL * is_kit, instrument["program"], tail=8))
        dsp.run(["fluidsynth", "-niq", "-R0", "-C0", "-o", "synth.dynamic-sample-loading=1", "-r", dsp.RATE,
                 "-T", "raw", "-O", "float", "-F", result, SOUND_FONT, source])  # fmt: skip
        return np.fromfile(result, np.float32).reshape(-1, 2).mean(axis=1)
