"""Reads a lead sheet: ABC melodies, with directives for the chords and the band's patterns (see docs/sound.md)."""

import re
import tempfile
from collections import defaultdict
from pathlib import Path

import dsp
import midi
import synth
from dsp import RecipeError
from midi import Note

BEATS_PER_BAR = 4
STEP = 0.25
GRID = 48
CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "5": (0, 7, 7), "dim": (0, 3, 6), "sus": (0, 5, 7),
    "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
}  # fmt: skip
# What a pattern's symbol plays: which tone of the chord, and how many octaves up.
DEGREES = {"L": (2, -1), "1": (0, 0), "3": (1, 0), "5": (2, 0), "7": (3, 0), "8": (0, 1), "a": (1, 1), "b": (2, 1)}


class Score:
    """A tune with its sections laid end to end: `notes` holds what each voice plays, over `beats` beats."""

    def __init__(self, text, roles):
        head, body = re.split(r"(?m)(?<=\n)(?=P:.\n)", text, maxsplit=1)
        self.fields = dict(re.findall(r"(?m)^([A-Z]):(.*)", head))
        self.instruments = dict(re.findall(r"(?m)^%%voice (\w+) (\w+)$", head))
        settings = dict(re.findall(r"(?m)^%%(level|swing) (\S+)$", head))
        self.level = float(settings["level"])
        self.swing = float(settings.get("swing", 0))
        self.tempo = float(self.fields["Q"].removeprefix("1/4="))
        self.roles = roles
        self.notes = defaultdict(list)
        self.beats = 0
        sections = read_sections(body)
        for name in self.fields["P"]:
            self.append(sections[name])

    def append(self, section):
        bars = [[read_chord(name) for name in bar.split(",")] for bar in section["chords"].split()]
        beats = len(bars) * BEATS_PER_BAR
        for voice, line in section.items():
            if voice in ("chords", "fill") or line == "tacet":
                continue
            if voice == "drums":
                notes = drum_notes(line, section.get("fill", ""), beats)
            elif line.endswith("|"):
                notes = self.melody_notes(line, beats)
            else:
                notes = pattern_notes(line, bars, self.roles[voice]["lowest"])
            self.notes[voice] += [note._replace(start=self.beats + self.swung(note.start)) for note in notes]
        self.beats += beats

    def swung(self, beat):
        return beat + self.swing * STEP if beat / STEP % 2 == 1 else beat

    def melody_notes(self, line, beats):
        """A melody shorter than its section goes round again."""
        length = line.count("|") * BEATS_PER_BAR
        if beats % length:
            raise RecipeError(f"the melody does not fit its chords: {line}")
        # The opening bar of rest keeps a short first bar from passing as an upbeat.
        tune = f"X:1\nT:-\nM:4/4\nL:{self.fields['L']}\nK:{self.fields['K']}\n%%MIDI chordattack 0\nZ|{line}Z|\n"
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "in.abc").write_text(tune)
            report = dsp.run(["abc2midi", f"{folder}/in.abc", "-o", f"{folder}/out.mid"]).decode()
            if complaint := re.search(r"(Error|Warning).*", report):
                raise RecipeError(f"{complaint[0]} in: {line}")
            notes = midi.read(Path(folder, "out.mid").read_bytes())
        return [
            Note(lap + round(note.start * GRID) / GRID - BEATS_PER_BAR, round(note.length * GRID) / GRID, note.key)
            for lap in range(0, beats, length)
            for note in notes
        ]


def read_sections(body):
    """Each section's lines by voice. A melody may run over several lines."""
    sections = {}
    for name, text in re.findall(r"(?ms)^P:(.)\n(.*?)(?=^P:|\Z)", body):
        inherited, own = {}, {}
        for line in text.splitlines():
            if match := re.fullmatch(r"%%like (.)", line):
                inherited = sections[match[1]]
            elif match := re.fullmatch(r"%%(\w+) (.*)", line):
                own[match[1]] = match[2]
            elif match := re.fullmatch(r"\[V:(\w+)\](.*\|)", line):
                own[match[1]] = own.get(match[1], "") + match[2]
            elif line and not line.startswith("% "):
                raise RecipeError(f"cannot read: {line}")
        sections[name] = inherited | own
    return sections


def read_chord(name):
    match = re.fullmatch(r"([A-G])([#b]?)(.*)", name)
    if not match or match[3] not in CHORDS:
        raise RecipeError(f"unknown chord '{name}'")
    return synth.pitch_class(match[1], match[2]), CHORDS[match[3]]


def steps(pattern, beats):
    """The start, length and symbol of each stroke of a pattern that repeats for so many beats."""
    count = round(beats / STEP)
    for stroke in re.finditer(r"[^.-]-*", (pattern * count)[:count]):
        yield stroke.start() * STEP, len(stroke[0]) * STEP, stroke[0][0]


def pattern_notes(pattern, bars, lowest):
    for start, length, symbol in steps(pattern, len(bars) * BEATS_PER_BAR):
        bar, within = divmod(start / BEATS_PER_BAR, 1)
        chords = bars[int(bar)]
        root, tones = chords[int(within * len(chords))]
        if symbol == "x":
            keys = sorted({lowest + (root + tone - lowest) % 12 for tone in tones})
        else:
            index, octave = DEGREES[symbol]
            keys = [lowest + (root - lowest) % 12 + (*tones, 12)[index] + 12 * octave]
        yield from (Note(start, length, key) for key in keys)


def drum_notes(patterns, fill, beats):
    """A section with a fill opens on a crash, and the fill takes over its last steps."""
    fill_beats = len(fill) * STEP
    notes = [Note(*stroke) for pattern in patterns.split() for stroke in steps(pattern, beats - fill_beats)]
    if fill:
        notes.append(Note(0, 1, "c"))
        notes += [Note(beats - fill_beats + start, length, key) for start, length, key in steps(fill, fill_beats)]
    return notes
