#pragma once

#include "engine/device/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment of the years 1 to 9999, counted in ticks since 0001-01-01, and either marked as UTC or a plain calendar
/// reading. Dates compare by their ticks alone; arithmetic stops at the ends of the calendar. The default is the
/// minimum date.
class DateTime {
public:
    constexpr DateTime() = default;
    /// A plain calendar reading.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime UtcNow();
    static DateTime LocalNow() { return UtcNow().ToLocal(); }
    static DateTime UnixEpoch() { return DateTime(1970, 1, 1).AsUtc(); }

    /// The stored form: the decimal text of the ticks, with bit 62 set for a UTC date.
    std::string ToPackedText() const;
    static std::optional<DateTime> FromPackedText(std::string_view text);

    /// Reads "2027-01-04T12:00:00Z".
    static std::optional<DateTime> FromIsoText(std::string_view text);
    /// Writes "2027-01-04".
    std::string ToShortDate() const;

    int64_t Ticks() const { return ticks; }
    bool IsUtc() const { return isUtc; }
    DateTime AsUtc() const;
    /// Adds the offset that the device's time zone has at this moment. The UTC mark stays as it is.
    DateTime ToLocal() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 to 366.
    int DayOfYear() const;
    Weekday DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::ticksPerDay); }
    /// The midnight that begins this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    int64_t ticks = 0;
    bool isUtc = false;
};

} // namespace engine
