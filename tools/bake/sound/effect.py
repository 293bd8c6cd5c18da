"""Turns a recipe of assets/Audio/SE into a mono clip."""

import numpy as np

import dsp
import synth

# The level in dB of a clip's loudest tenth of a second. The more often a sound is heard, the softer it is.
LEVELS = {"faint": -30, "soft": -25, "normal": -19, "loud": -14}
ECHOES = 3
ECHO_FEEDBACK = 0.35
ROOM_SEND = 0.25
INAUDIBLE = 0.002


def render(layers, level="normal", echo=0, room=0, loop=0):
    clip = synth.render(layers)
    if echo:
        clip = dsp.mix((echo * index, clip * ECHO_FEEDBACK**index) for index in range(ECHOES + 1))
    if room:
        clip = dsp.mix([(0, clip), (0, dsp.reverb(clip, room) * ROOM_SEND)])
    clip = dsp.fold(clip, dsp.samples(loop)) if loop else trim(clip)
    wanted = dsp.gain(LEVELS[level]) / dsp.window_levels(clip, 0.1).max()
    return clip * min(wanted, dsp.CEILING / np.abs(clip).max())


def trim(clip):
    audible = np.flatnonzero(np.abs(clip) > INAUDIBLE * np.abs(clip).max())
    return clip[audible[0] : audible[-1] + 1]
