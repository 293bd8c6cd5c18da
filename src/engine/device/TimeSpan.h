/*
 * Holds a span as one signed tick count, which `FromTicks` clamps to a symmetric range. The
 * factories in larger units go through `FromUnits` and the operators through `FromTicks`, so a
 * stored count stays in that range. This is what lets the operators add, subtract and negate plain
 * integers: the clamp comes after the arithmetic, and relies on both operands having been clamped
 * before.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A length of time, counted in ticks of 100 nanoseconds. Arithmetic saturates, since spans come out of saved data.
class TimeSpan {
public:
    static constexpr int64_t ticksPerMillisecond = 10'000;
    static constexpr int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;
    static TimeSpan FromTicks(int64_t ticks);
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, ticksPerSecond); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, ticksPerMinute); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, ticksPerHour); }
    static TimeSpan FromDays(double days) { return FromUnits(days, ticksPerDay); }

    int64_t Ticks() const { return ticks; }

    // The components of "days hours:minutes:seconds", each with the span's sign.
    int Days() const { return int(ticks / ticksPerDay); }
    // Division and remainder both truncate towards zero. A span of -90 minutes gives -1 here and
    // -30 from `Minutes`, since -90 % 60 is -30.
    int Hours() const { return int(ticks / ticksPerHour % 24); }
    int Minutes() const { return int(ticks / ticksPerMinute % 60); }
    int Seconds() const { return int(ticks / ticksPerSecond % 60); }
    int Milliseconds() const { return int(ticks / ticksPerMillisecond % 1000); }

    double TotalHours() const { return double(ticks) / ticksPerHour; }
    double TotalMinutes() const { return double(ticks) / ticksPerMinute; }
    double TotalSeconds() const { return double(ticks) / ticksPerSecond; }

    TimeSpan operator-() const { return FromTicks(-ticks); }
    TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks + other.ticks); }
    TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks - other.ticks); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // The default also declares ==; both compare the tick counts.
    auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan FromUnits(double count, int64_t ticksPerUnit);

    int64_t ticks = 0;
};

} // namespace engine
