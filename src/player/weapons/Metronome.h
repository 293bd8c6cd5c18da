#pragma once

namespace outgrow {

/// Counts ticks on the audio clock, so that what follows it keeps time with the music however the frames fall.
class Metronome {
public:
    /// Its reference lies one tick ahead, so the first reading is -1.
    explicit Metronome(float secondsPerTick);

    /// The ticks since the last reading, with the tempo multiplied by `pace`.
    int TakeTicks(float pace);

private:
    /// Both in samples.
    double unit;
    double metStart_dspTime;
};

} // namespace outgrow
