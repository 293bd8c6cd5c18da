#include "engine/device/TimeSpan.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Longer than the whole calendar, and short enough that the sum of two spans cannot overflow.
constexpr int64_t maxTicks = 4'000'000'000'000'000'000;

} // namespace

TimeSpan TimeSpan::FromTicks(int64_t ticks)
{
    TimeSpan span;
    span.ticks = std::clamp(ticks, -maxTicks, maxTicks);
    return span;
}

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit)
{
    if (std::isnan(count))
        return {};
    return FromTicks(std::llround(std::clamp(count * double(ticksPerUnit), -double(maxTicks), double(maxTicks))));
}

} // namespace engine
