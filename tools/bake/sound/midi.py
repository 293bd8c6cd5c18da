"""Just enough of the MIDI file format to take notes from abc2midi and hand them to the sound font."""

import struct
from typing import NamedTuple

NOTE_OFF, NOTE_ON, PROGRAM, PRESSURE, META = 0x80, 0x90, 0xC0, 0xD0, 0xFF
TICKS = 960


class Note(NamedTuple):
    """Times are in beats. A drum's key is its letter."""

    start: float
    length: float
    key: object


def read_number(data):
    value = 0
    for byte in data:
        value = value << 7 | byte & 0x7F
        if byte < 0x80:
            break
    return value


def number(value):
    data = [value & 0x7F]
    while value := value >> 7:
        data.insert(0, value & 0x7F | 0x80)
    return bytes(data)


def read(file):
    """The notes of a file with one track."""
    (ticks,) = struct.unpack_from(">H", file, 12)
    data = iter(file[22:-4])
    notes, held, now = [], {}, 0
    while True:
        now += read_number(data) / ticks
        status = next(data, None)
        if status is None:
            return notes
        values = [next(data)]
        if status == META:
            values += [next(data) for _ in range(read_number(data))]
        elif status & 0xF0 not in (PROGRAM, PRESSURE):
            values.append(next(data))
        if status & 0xF0 == NOTE_ON:
            held[values[0]] = now
        elif status & 0xF0 == NOTE_OFF and values[0] in held:
            start = held.pop(values[0])
            notes.append(Note(start, now - start, values[0]))


def write(notes, velocities, tempo, channel, program, tail):
    """A file that plays the notes on one instrument and runs on for `tail` beats."""
    events = []
    for note, velocity in zip(notes, velocities):
        events.append((round(note.start * TICKS), bytes([NOTE_ON | channel, note.key, velocity])))
        events.append((round((note.start + note.length) * TICKS), bytes([NOTE_OFF | channel, note.key, 0])))
    track = b"\0\xff\x51\3" + round(60e6 / tempo).to_bytes(3, "big") + bytes([0, PROGRAM | channel, program])
    now = 0
    for tick, event in sorted(events):
        track += number(tick - now) + event
        now = tick
    track += number(tail * TICKS) + b"\xff\x2f\0"
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS, b"MTrk", len(track)) + track
