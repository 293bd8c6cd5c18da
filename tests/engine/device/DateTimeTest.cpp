/*
 * Checks dates against their packed number, their ISO text, the calendar and the device clock.
 * Parsing returns an empty optional for bad text, while arithmetic never fails and stops at the
 * first or last date instead.
 */
#include "engine/device/DateTime.h"

#include "platform/headless/HeadlessDevice.h"

namespace engine {
namespace {

TEST(DateTime, PacksTicksAndTheUtcMark)
{
    EXPECT_EQ(DateTime().ToPackedText(), "0");
    EXPECT_EQ(DateTime(1970, 1, 1).ToPackedText(), "621355968000000000");
    // The UTC mark adds 2^62 to the ticks: 621355968000000000 + 4611686018427387904.
    EXPECT_EQ(DateTime::UnixEpoch().ToPackedText(), "5233041986427387904");
    EXPECT_TRUE(DateTime::FromPackedText("5233041986427387904")->IsUtc());
    EXPECT_FALSE(DateTime::FromPackedText("621355968000000000")->IsUtc());
    // The third text is the same tick count minus 2^63, so only the top bit differs. Comparison
    // ignores these marks.
    for (const char* text : {"621355968000000000", "5233041986427387904", "-8602016068854775808"})
        EXPECT_EQ(DateTime::FromPackedText(text), DateTime(1970, 1, 1)) << text;
    // 4000000000000000000 is below 2^62, so it carries no mark and is simply more ticks than the
    // calendar has.
    for (const char* text : {"", "12x", "1.5", "99999999999999999999", "4000000000000000000", "-1"})
        EXPECT_EQ(DateTime::FromPackedText(text), std::nullopt) << text;
}

TEST(DateTime, KnowsTheCalendar)
{
    const DateTime date = DateTime::FromIsoText("2028-12-31T23:59:58Z")->AddSeconds(0.25);
    EXPECT_EQ(date.DayOfYear(), 366);
    EXPECT_EQ(date.DayOfWeek(), Weekday::Sunday);
    EXPECT_EQ(date.Millisecond(), 250);
    EXPECT_EQ(date.AddSeconds(2).ToShortDate(), "2029-01-01");
    // Midnight minus 23:59:58.25 is negative, and Hours drops the remainder towards zero.
    EXPECT_EQ((date.Date() - date).Hours(), -23);
    for (const char* text : {"", "2027-02-29T00:00:00Z", "2027-01-04T24:00:00Z", "2027-01-04", "2027-01-04T12:00:00Z!"})
        EXPECT_EQ(DateTime::FromIsoText(text), std::nullopt) << text;
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar)
{
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime(2027, 1, 1).AddMinutes(1e300).ToShortDate(), "9999-12-31");
    // Both terms are already huge, so a sum that wrapped would turn negative.
    EXPECT_GT(TimeSpan::FromDays(INFINITY) + TimeSpan::FromTicks(INT64_MAX), TimeSpan());
    EXPECT_EQ(TimeSpan::FromSeconds(NAN), TimeSpan());
}

TEST(DateTime, LocalTimeComesFromTheDevice)
{
    HeadlessDevice device({});
    device.clock = DateTime(2027, 1, 4, 3);
    device.utcOffset = TimeSpan::FromHours(-3.5);
    EXPECT_TRUE(DateTime::UtcNow().IsUtc());
    // 03:00 less three and a half hours falls on the evening before.
    EXPECT_EQ(DateTime::LocalNow(), DateTime(2027, 1, 3, 23, 30));
}

} // namespace
} // namespace engine
