/*
 * Checks how amounts and durations become text with small unit words, and how an amount picks a
 * colour and a cube size. The format type is state shared by the formatting calls, so each test
 * that depends on it applies one first. Expected texts are compared with the unit words in
 * brackets, which keeps the tables readable.
 */
#include "text/FormatNumber.h"

#include "core/ColorName.h"
#include "tests/support/EngineTest.h"

#include <regex>

namespace outgrow {
namespace {

using enum FormatNumber::FORMAT_TYPE;
using FormatNumberTest = EngineTest;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

/// The text with each unit word in brackets in place of its size tag.
std::string Bracketed(const std::string& text)
{
    // The lazy group ends at the nearest closing tag, so both units of "01[m]30[s]" are replaced
    // separately. An amount without a unit still carries an empty tag, hence "0[]".
    return std::regex_replace(text, std::regex("<size=12>(.*?)</size>"), "[$1]");
}

TEST_F(FormatNumberTest, WritesAmountsInEveryFamily)
{
    // English and letters step by 1000 and keep three digits, Japanese steps by 10,000 and keeps
    // four: 123456 is 123 K, or 12.35 of the myriad unit. Halves go to the even neighbour, so 0.5
    // gives 0, 1.5 gives 2 and -2.5 gives -2.
    const struct {
        double amount;
        std::string english, letters, myriads;
    } cases[] = {
        {0, "0[]", "0[]", "0[]"},
        {0.5, "0[]", "0[]", "0[]"},
        {1.5, "2[]", "2[]", "2[]"},
        {-2.5, "-2[]", "-2[]", "-2[]"},
        {999.4, "999[]", "999[]", "999[]"},
        {1000, "1[K]", "1[K]", "1000[]"},
        {1234, "1.23[K]", "1.23[K]", "1234[]"},
        {123456, "123[K]", "123[K]", "12.35[万]"},
        {123456789, "123[M]", "123[M]", "1.235[億]"},
        {2.5e9, "2.5[Billion]", "2.5[B]", "25[億]"},
        {1e15, "1[Quadrillion]", "1[aa]", "1000[兆]"},
        {1e68, "100[UnVg]", "100[rr]", "1[無量大数]"},
        // The words run out and start over.
        {1e72, "1[TresVg]", "1[tt]", "1[1]"},
        {1e120, "1[NovemTg]", "1[JJ]", "1[極1]"},
        {1e123, "1[1]", "1[1]", "1000[極1]"},
        {1e308, "100[NovemDc2]", "100[pp2]", "1[垓4]"},
        // Rounding reaches the next unit.
        {999.7, "1[K]", "1[K]", "1000[]"},
        {9999.5, "10[K]", "10[K]", "1[万]"},
        {999'499, "999[K]", "999[K]", "99.95[万]"},
        {999'500, "1[M]", "1[M]", "99.95[万]"},
        {99'999'000, "100[M]", "100[M]", "1[億]"},
        // No unit, and no exponent either.
        {-123456789, "-123456789[]", "-123456789[]", "-123456789[]"},
        {infinity, "Infinity[]", "Infinity[]", "Infinity[]"},
        {notANumber, "NaN[]", "NaN[]", "NaN[]"},
    };
    const auto written = [](FormatNumber::FORMAT_TYPE type, double amount) {
        FormatNumber::ApplyFormatType(type);
        return Bracketed(FormatNumber::GetConvertedStringWithUnit_FontSize(amount, 12));
    };
    for (const auto& [amount, english, letters, myriads] : cases) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(written(English, amount), english);
        EXPECT_EQ(written(Abstract, amount), letters);
        EXPECT_EQ(written(Japanese, amount), myriads);
    }
}

TEST_F(FormatNumberTest, WritesDurationsInTwoUnits)
{
    FormatNumber::ApplyFormatType(English);
    // Exactly 60 stays in seconds with hundredths; just above, minutes begin and the fraction is
    // dropped. 8e13 seconds are about 2,535,000 years of 365.25 days, hence 2 myr and 535 kyr.
    // Negative and NaN durations read as zero.
    const std::pair<float, std::string> cases[] = {
        {12.34f, "12[s]34"},        {60, "60[s]00"},      {60.5f, "01[m]00[s]"},
        {90, "01[m]30[s]"},         {3601, "01[h]00[m]"}, {172800, "02[d]00[h]"},
        {8e13f, "02[myr]535[kyr]"}, {-5, "00[s]00"},      {NAN, "00[s]00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Bracketed(FormatNumber::GetUnitizedTimeText(seconds, 12)), text);
    // Only the form is fixed for infinity: plain digits before both units.
    EXPECT_THAT(Bracketed(FormatNumber::GetUnitizedTimeText(INFINITY, 12)),
                testing::MatchesRegex(R"([0-9]+\[myr\][0-9]+\[kyr\])"));

    FormatNumber::ApplyFormatType(Japanese);
    // The range includes 3600, which must still read as 60 minutes and 00 seconds, not as an hour.
    for (int seconds = 61; seconds <= 3600; ++seconds) {
        ASSERT_EQ(FormatNumber::GetUnitizedTimeText(static_cast<float>(seconds), 9),
                  fmt::format("{:02}<size=9>分</size>{:02}<size=9>秒</size>", seconds / 60, seconds % 60));
    }
}

TEST_F(FormatNumberTest, SizesUnitWordsToTheLabel)
{
    const struct {
        FormatNumber::FORMAT_TYPE type;
        int labelSize, amountSize, durationSize;
    } cases[] = {
        {Abstract, 30, 22, 15}, {English, 24, 14, 15},  {English, 50, 30, 20},
        {Japanese, 24, 14, 10}, {Japanese, 50, 30, 15},
    };
    Label& label = Scene::Create("Label").Add<Label>();
    for (const auto& [type, labelSize, amountSize, durationSize] : cases) {
        FormatNumber::ApplyFormatType(type);
        label.SetFontSize(labelSize);
        EXPECT_EQ(FormatNumber::NumberNamedText(5, label), fmt::format("5<size={}></size>", amountSize));
        // Comparing with the overload that takes a size outright checks the size chosen for the
        // label without spelling out the text again.
        EXPECT_EQ(FormatNumber::GetUnitizedTimeText(5, label), FormatNumber::GetUnitizedTimeText(5, durationSize));
    }
}

TEST_F(FormatNumberTest, CubesShowTheirMagnitude)
{
    // These all share one colour: amounts below 100, amounts that are not finite, and 1e40, one
    // step past the 1e39 checked below.
    for (const double amount : {0.0, -1e9, 99.0, 1e40, infinity, notANumber})
        EXPECT_EQ(FormatNumber::GetColor(amount), ColorName::Orange) << amount;
    EXPECT_EQ(FormatNumber::GetColor(100), ColorName::Coral);
    EXPECT_EQ(FormatNumber::GetColor(1e39), ColorName::Lightskyblue);

    // The sizes follow 1 + log10(amount), wound back by 2 after each factor of 100. So 100 gives
    // 3, 101 gives 3.0043 - 2 = 1.0043, and 1e5 gives 6 - 4 = 2. Amounts with no usable logarithm,
    // and 0.5, give 1.
    const std::pair<double, float> sizes[] = {{10, 2}, {100, 3}, {101, 1.0043f}, {1e5, 2},       {0.5, 1},
                                              {0, 1},  {-7, 1},  {infinity, 1},  {notANumber, 1}};
    for (const auto& [amount, size] : sizes)
        EXPECT_NEAR(FormatNumber::GetCubeScaleMagnitudeFrom(amount), size, 1e-4) << amount;
}

} // namespace
} // namespace outgrow
