#include "player/weapons/Metronome.h"

#include "core/Engine.h"

namespace outgrow {

namespace {

double SamplesPlayed()
{
    return Audio::Clock() * Audio::sampleRate;
}

} // namespace

Metronome::Metronome(float secondsPerTick)
    : unit(static_cast<double>(secondsPerTick) * Audio::sampleRate), metStart_dspTime(SamplesPlayed() + unit)
{}

int Metronome::TakeTicks(float pace)
{
    const double tickLength = unit / pace;
    // Single precision rounds away the error that would put a reading on the wrong side of a tick.
    const int ticks = FloorToInt(static_cast<float>((SamplesPlayed() - metStart_dspTime) / tickLength));
    metStart_dspTime += tickLength * ticks;
    return ticks;
}

} // namespace outgrow
