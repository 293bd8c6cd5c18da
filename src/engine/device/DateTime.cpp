/*
 * Converts dates between ticks, calendar fields and text. The ticks are the one stored measure:
 * calendar fields are worked out from them through chrono's day count, and every sum goes through
 * operator+, which keeps the result within the calendar. The clock and the time zone come from the
 * current device.
 */
#include "engine/device/DateTime.h"

#include "engine/device/Device.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days dayAfterLast = chrono::year(10000) / 1 / 1;
constexpr int64_t maxTicks = (dayAfterLast - firstDay).count() * TimeSpan::ticksPerDay - 1;
// Must stay above maxTicks, or marking a date would change its ticks.
constexpr int64_t utcBit = int64_t(1) << 62;

chrono::sys_days DayOf(int64_t ticks)
{
    return firstDay + chrono::days(ticks / TimeSpan::ticksPerDay);
}

chrono::year_month_day CalendarOf(int64_t ticks)
{
    return DayOf(ticks);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    // Fields past their range carry over instead of failing: 2027-02-30 becomes 2027-03-02, and
    // hour 24 becomes the next midnight.
    const chrono::sys_days date = chrono::year(year) / month / day;
    *this = AddDays(double((date - firstDay).count())).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::UtcNow()
{
    return Device::Current().UtcNow();
}

std::string DateTime::ToPackedText() const
{
    return std::to_string(isUtc ? ticks | utcBit : ticks);
}

std::optional<DateTime> DateTime::FromPackedText(std::string_view text)
{
    int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    // Refuses overflow and trailing characters as well as text that is no number.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;

    DateTime date;
    // Clears bits 62 and 63, so the ticks cannot be negative and only the upper end needs a check.
    date.ticks = packed & (utcBit - 1);
    // Bit 63 marks a local date, whose ticks were turned to UTC before packing.
    date.isUtc = packed != date.ticks;
    if (date.ticks > maxTicks)
        return std::nullopt;
    return date;
}

std::optional<DateTime> DateTime::FromIsoText(std::string_view text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = 0;
    // The length is set only when the whole pattern matched, up to the Z. Otherwise it stays 0, as
    // do the fields that were not reached.
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &year, &month, &day, &hour, &minute, &second,
                &length);
    const DateTime date(year, month, day, hour, minute, second);
    // Catches the dates that the constructor carries over, since 2027-02-30 reads back as 2 March.
    // It also refuses empty text, whose length of 0 matches but whose year 0 does not read back.
    const bool readsBack = date.Year() == year && date.Month() == month && date.Day() == day && date.Hour() == hour &&
                           date.Minute() == minute && date.Second() == second;
    if (size_t(length) != text.size() || !readsBack)
        return std::nullopt;
    return date.AsUtc();
}

std::string DateTime::ToShortDate() const
{
    return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

DateTime DateTime::AsUtc() const
{
    DateTime date = *this;
    // Only the mark changes; the ticks are not shifted.
    date.isUtc = true;
    return date;
}

DateTime DateTime::ToLocal() const
{
    return *this + Device::Current().UtcOffsetAt(*this);
}

int DateTime::Year() const
{
    return int(CalendarOf(ticks).year());
}

int DateTime::Month() const
{
    return int(unsigned(CalendarOf(ticks).month()));
}

int DateTime::Day() const
{
    return int(unsigned(CalendarOf(ticks).day()));
}

int DateTime::DayOfYear() const
{
    // 1 February is 31 days after 1 January, which makes it day 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

Weekday DateTime::DayOfWeek() const
{
    // Both encodings count from Sunday as 0.
    return Weekday(chrono::weekday(DayOf(ticks)).c_encoding());
}

DateTime DateTime::operator+(TimeSpan span) const
{
    DateTime date = *this;
    // A sum beyond either end stops at the first or last tick. The UTC mark comes along with the
    // copy.
    date.ticks = std::clamp<int64_t>(ticks + span.Ticks(), 0, maxTicks);
    return date;
}

} // namespace engine
