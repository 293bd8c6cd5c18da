/*
 * Moves the shared clock on: Advance adds a frame to real and scaled time, then BeginFixedStep is
 * repeated until false to let fixed time catch up.
 */
#include "engine/scene/Time.h"

#include "engine/math/Math.h"

namespace engine::Time {
namespace {

constexpr float longestFrame = 0.1f;
constexpr float shortestFixedStep = 0.0005f;

} // namespace

using detail::state;

void SetScale(float scale)
{
    state.scale = std::max(0.0f, scale);
}

void SetFixedDelta(float seconds)
{
    state.fixedDelta = std::max(shortestFixedStep, seconds);
}

void Advance(float realSeconds)
{
    state.realDelta = Clamp(realSeconds, 0, longestFrame);
    state.delta = state.realDelta * state.scale;
    state.realNow += state.realDelta;
    state.now += state.delta;
    ++state.frameCount;
}

bool BeginFixedStep()
{
    // With steps of 0.02 and 0.05 due, two steps run and 0.01 carries over.
    state.inFixedStep = state.fixedNow + state.fixedDelta <= state.now;
    if (state.inFixedStep)
        state.fixedNow += state.fixedDelta;
    return state.inFixedStep;
}

void Reset()
{
    state = {};
}

} // namespace engine::Time
