#pragma once

#include "engine/scene/Time.h"

#include <cmath>
#include <cstddef>

namespace engine {

/// The seconds by which the parts of a model move, with each numbered copy a little out of step with the next.
inline float MotionClock(std::size_t copy)
{
    // No common beat divides it.
    constexpr double stagger = 0.618034;
    // The clock starts again before single precision makes the motions jerky.
    constexpr double period = 3600;
    return static_cast<float>(std::fmod(Time::Now() + static_cast<double>(copy) * stagger, period));
}

} // namespace engine
