/*
 * Checks the exact text that the number formatters write and that Parse reads back what RoundTrip
 * wrote. The first test pairs each call with its expected text in one table, which a single loop
 * compares. The second sends doubles out and back, then offers Parse text that it must refuse.
 */
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine::NumberFormat {

TEST(NumberFormat, WritesEachForm)
{
    // Halves round away from zero by their decimal digits, not by the stored binary value: the
    // double nearest 2.675 lies just below it, yet gives 2.68. A negative number that rounds to
    // zero loses its minus sign.
    const std::pair<std::string, const char*> cases[] = {
        {Fixed(1.5f, 2), "1.50"},
        {Fixed(2.675, 2), "2.68"},
        {Fixed(0.45f, 1), "0.5"},
        {Fixed(2.5, 0), "3"},
        {Fixed(-0.004, 2), "0.00"},
        {Fixed(-0.005, 2), "-0.01"},
        {Fixed(0.00009, 2), "0.00"},
        {Fixed(99.996, 2), "100.00"},
        {Fixed(7.25f, 2, 2), "07.25"},
        {Fixed(std::numeric_limits<float>::infinity(), 1), "Infinity"},
        {Grouped(0), "0"},
        {Grouped(999.5), "1,000"},
        {Grouped(-2147483647), "-2,147,483,647"},
        {Percent(0), "0%"},
        {Percent(0.001f, 1), "0.1%"},
        {Percent(12.345), "1,235%"},
        {General(0, 3), "0"},
        {General(1.2, 3), "1.2"},
        {General(12.35, 3), "12.4"},
        {General(100, 3), "100"},
        {General(999.7, 3), "1E+03"},
        {General(0.000123, 3), "0.000123"},
        {General(0.0000123, 3), "1.23E-05"},
        {Plain(0.1f), "0.1"},
        {Plain(0.1 + 0.2), "0.3"},
        {Dashed(12345), "\u200E000-012-345"},
        {Dashed(2147483647), "\u200E2147-483-647"},
        {RoundTrip(10), "10"},
        {RoundTrip(-1.5e300), "-1.5E+300"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(NumberFormat, ReadsBackExactlyAndRefusesOtherText)
{
    using Limits = std::numeric_limits<double>;
    // Equality is exact here, so RoundTrip must keep 0.1 + 0.2 distinct from 0.3, although Plain
    // writes both alike.
    for (const double value : {0.0, 0.1 + 0.2, 1e15, 123456789012345678.0, Limits::max(), Limits::min(), -1.0 / 3})
        EXPECT_EQ(Parse(RoundTrip(value)), value);
    // 1E+999 is well formed but exceeds the range of a double.
    for (const char* text : {"", "1,5", "12 ", "x", "1E+999"})
        EXPECT_EQ(Parse(text), std::nullopt) << text;
}

} // namespace engine::NumberFormat
