/*
 * Writes amounts and durations in one of three families, each a bundle of unit words, digit
 * grouping and font sizes. ApplyCurrentLanguage picks the family, and the text methods read it
 * through currentType on each call, so a change shows in the next text that is built. Amounts go
 * through ConvertToNumberAndUnit, then gain a unit word in its own font size. GetColor and
 * GetCubeScaleMagnitudeFrom depend on the size of the amount alone, not on the family.
 */
#include "text/FormatNumber.h"

#include "core/ColorName.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"

namespace outgrow {
namespace {

// The index is the number of whole digit groups in the amount, so the first word is empty and the
// order must not change.
constexpr std::string_view currencies_abstract[] = {"",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
                                                    "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp", "qq",
                                                    "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz", "AA", "BB",
                                                    "CC", "DD", "EE", "FF", "GG", "HH", "II", "JJ"};
constexpr std::string_view currencies_En[] = {
    "",           "K",          "M",         "Billion",    "Trillion",  "Quadrillion",  "Quintillion", "Sextillion",
    "Septillion", "Octillion",  "Nonillion", "Decillion",  "UnDc",      "DuoDc",        "TreDc",       "QuattuorDc",
    "QuinDc",     "SexDc",      "SeptenDc",  "OctoDc",     "NovemDc",   "Vigintillion", "UnVg",        "DuoVg",
    "TresVg",     "QuattuorVg", "QuinquaVg", "SesVg",      "SeptemVg",  "OctoVg",       "NovemVg",     "Trigintillion",
    "UnTg",       "DuoTg",      "TresTg",    "QuattuorTg", "QuinquaTg", "SesTg",        "SeptemTg",    "OctoTg",
    "NovemTg"};
constexpr std::string_view currencies_Jp[] = {"",   "万",     "億",     "兆",     "京",       "垓",
                                              "杼", "穣",     "溝",     "澗",     "正",       "載",
                                              "極", "恒河沙", "阿僧祇", "那由多", "不可思議", "無量大数"};

constexpr Color currencyColors[] = {
    ColorName::Orange,         ColorName::Coral,     ColorName::Darkorange,      ColorName::Navajowhite,
    ColorName::Darkslategray,  ColorName::Slategray, ColorName::Lightslategray,  ColorName::Silver,
    ColorName::Paleturquoise,  ColorName::Turquoise, ColorName::Mediumturquoise, ColorName::Darkturquoise,
    ColorName::Darkolivegreen, ColorName::Olive,     ColorName::Forestgreen,     ColorName::Yellowgreen,
    ColorName::Midnightblue,   ColorName::Steelblue, ColorName::Dodgerblue,      ColorName::Lightskyblue};

struct TimeUnit {
    std::string_view english;
    std::string_view japanese;
    float seconds;
    /// How many of the next smaller unit it holds.
    float subUnits;
};

// Must run from short to long, because the search for a unit stops at the first one that is too
// long.
constexpr TimeUnit timeUnits[] = {
    {"s", "秒", 1, 100},
    {"m", "分", 60, 60},
    {"h", "時間", 3600, 60},
    {"d", "日", 86400, 24},
    {"mo", "ヶ月", 2629744, 30.437f},
    {"yr", "年", 31556926.0f, 12},
    {"cn", "世紀", 3.1556926e9f, 100},
    {"kyr", "千年紀", 3.1556926e10f, 10},
    {"myr", "00万年", 3.1556926e13f, 1000},
};

/// How one family writes numbers and durations.
struct Family {
    std::span<const std::string_view> currencies;
    /// The decimal digits from one unit to the next, and the most that a short value shows.
    int cultureDigit;
    int defaultFontSize;
    /// A unit word has 3 / `fontSizeAdjuster` of its label's size.
    int fontSizeAdjuster;
    // Points to the member of TimeUnit that holds this family's word, so all families share one
    // table of units.
    std::string_view TimeUnit::* timeWord;
    int timeFontShrinker;
    int timeFontMinSize;
    int timeFontMaxSize;
    std::string_view sample;
};

constexpr Family letters{
    .currencies = currencies_abstract,
    .cultureDigit = 3,
    .defaultFontSize = 20,
    .fontSizeAdjuster = 4,
    .timeWord = &TimeUnit::english,
    .timeFontShrinker = 2,
    .timeFontMinSize = 15,
    .timeFontMaxSize = 20,
    .sample = "K,M,B,\naa,bb,\ncc...",
};

constexpr Family englishNames{
    .currencies = currencies_En,
    .cultureDigit = 3,
    .defaultFontSize = 12,
    .fontSizeAdjuster = 5,
    .timeWord = &TimeUnit::english,
    .timeFontShrinker = 2,
    .timeFontMinSize = 15,
    .timeFontMaxSize = 20,
    .sample = "K,M,\nBillion,\nTrillion...",
};

constexpr Family myriads{
    .currencies = currencies_Jp,
    .cultureDigit = 4,
    .defaultFontSize = 12,
    .fontSizeAdjuster = 5,
    .timeWord = &TimeUnit::japanese,
    .timeFontShrinker = 3,
    .timeFontMinSize = 10,
    .timeFontMaxSize = 15,
    .sample = "万,億,\n兆,京,\n垓...",
};

const Family& FamilyOf(FormatNumber::FORMAT_TYPE type)
{
    switch (type) {
    case FormatNumber::FORMAT_TYPE::English: return englishNames;
    case FormatNumber::FORMAT_TYPE::Japanese: return myriads;
    default: return letters;
    }
}

const Family& CurrentFamily()
{
    return FamilyOf(FormatNumber::currentType);
}

/// The whole powers of ten in `num`; none in an amount below 1 or one that is not finite.
int Decades(double num)
{
    // Testing for finite values first keeps infinity and NaN out of the conversion to int.
    return num >= 1 && std::isfinite(num) ? ToInt(std::log10(num)) : 0;
}

// Past the end of the list the words start over with a round number behind them: with the 18
// myriad words, step 19 gives the second word followed by 1.
std::string UnitName(int step)
{
    const auto words = CurrentFamily().currencies;
    const size_t round = step / words.size();
    const std::string word(words[step % words.size()]);
    return round > 0 ? word + std::to_string(round) : word;
}

std::string TwoDigits(float count)
{
    // Dropping the fraction first keeps 59.9 at 59 instead of letting it round up to a full 60.
    return NumberFormat::Fixed(std::floor(count), 0, 2);
}

} // namespace

void FormatNumber::ApplyCurrentLanguage()
{
    const SystemLanguage language = GameController::systemLanguage;
    const bool countsInMyriads = language == SystemLanguage::Japanese ||
                                 language == SystemLanguage::ChineseSimplified ||
                                 language == SystemLanguage::ChineseTraditional;

    // The player's abstract setting outranks the language; both Chinese settings share the family
    // used for Japanese.
    if (GameController::gameProgress.isAbstractNumberFormat)
        ApplyFormatType(FORMAT_TYPE::Abstract);
    else
        ApplyFormatType(countsInMyriads ? FORMAT_TYPE::Japanese : FORMAT_TYPE::English);
}

std::string FormatNumber::ButtonText(FORMAT_TYPE type)
{
    return std::string(FamilyOf(type).sample);
}

// In letters 1,234,567 has 6 decades, hence step 2, and gives 1.234567 with "M"; in myriads it is
// step 1 and gives 123.4567 with the second word. Negative amounts count no decades, so they stay
// whole and without a unit. An amount of 999.6 rounds to 1000 at step 0 and is passed on as 1 with
// the next unit.
FormatNumber::NumberAndUnit FormatNumber::ConvertToNumberAndUnit(double num)
{
    const int cultureDigit = CurrentFamily().cultureDigit;
    const double cultureDivider = std::pow(10.0, cultureDigit);
    const int step = Decades(num) / cultureDigit;
    const auto significant = static_cast<float>(step > 0 ? num / std::pow(cultureDivider, step) : std::nearbyint(num));

    // 999.7K would be written as 1000K.
    if (std::isfinite(significant) && std::round(significant) >= cultureDivider)
        return {1, UnitName(step + 1)};
    return {significant, UnitName(step)};
}

std::string FormatNumber::GetConvertedStringWithUnit_FontSize(double num, int fontSize)
{
    const auto [significant, unitName] = ConvertToNumberAndUnit(num);
    // Without a unit to shorten it, a large negative amount needs all its digits.
    const std::string digits = unitName.empty() ? NumberFormat::Fixed(std::nearbyint(num), 0)
                                                : NumberFormat::General(significant, CurrentFamily().cultureDigit);
    return digits + UtilityTool::SetStrFontSize(unitName, fontSize);
}

std::string FormatNumber::NumberNamedText(double num)
{
    return GetConvertedStringWithUnit_FontSize(num, CurrentFamily().defaultFontSize);
}

std::string FormatNumber::NumberNamedText(double num, const Label& label)
{
    // A label of size 40 gives a unit word of 30 in letters and 24 in the other two families.
    return GetConvertedStringWithUnit_FontSize(num, label.FontSize() * 3 / CurrentFamily().fontSizeAdjuster);
}

// Shows the largest fitting unit and the next smaller one: 3700 seconds become 01h01m. The
// comparison is strict, so exactly 60 seconds still read 60s00. Below that the second part counts
// hundredths and has no word, as in 12s50 for 12.5 seconds.
std::string FormatNumber::GetUnitizedTimeText(float seconds, int fontSize)
{
    // Negative values and NaN fail the comparison and become 0; infinity is cut to the largest
    // float, so fmod still gets a finite value.
    seconds = seconds > 0 ? std::min(seconds, std::numeric_limits<float>::max()) : 0;
    size_t index = 0;
    while (index + 1 < std::size(timeUnits) && timeUnits[index + 1].seconds < seconds)
        ++index;

    const TimeUnit& unit = timeUnits[index];
    const auto word = CurrentFamily().timeWord;
    // Multiplying before dividing keeps whole seconds and minutes exact.
    const float subCount = std::fmod(seconds, unit.seconds) * unit.subUnits / unit.seconds;
    const std::string text =
        TwoDigits(seconds / unit.seconds) + UtilityTool::SetStrFontSize(unit.*word, fontSize) + TwoDigits(subCount);
    return index > 0 ? text + UtilityTool::SetStrFontSize(timeUnits[index - 1].*word, fontSize) : text;
}

std::string FormatNumber::GetUnitizedTimeText(float seconds, const Label& label)
{
    const Family& family = CurrentFamily();
    const int fontSize = label.FontSize() / family.timeFontShrinker;
    // A label of size 50 gives 25 in letters, cut to 20; one of size 24 gives 12, raised to 15.
    return GetUnitizedTimeText(seconds, Clamp(fontSize, family.timeFontMinSize, family.timeFontMaxSize));
}

Color FormatNumber::GetColor(double num)
{
    constexpr int decadesPerColor = 2;
    // Amounts below 100 get the first colour, and 1,234,567 with its 6 decades gets the fourth.
    // Twenty colours cover 40 decades, after which they start over.
    return currencyColors[Decades(num) / decadesPerColor % std::size(currencyColors)];
}

// Maps each two decades onto 1 to 3, so the size starts over as the amount grows: 100 gives 3,
// while 250 is brought down to 2.5 and gives about 1.4.
float FormatNumber::GetCubeScaleMagnitudeFrom(double num)
{
    constexpr double window = 100;
    // Infinity must leave here, since dividing it never brings it below the window and the loop
    // would not end.
    if (!std::isfinite(num) || num < 1)
        return 1;
    while (num > window)
        num /= window;
    return std::log10(static_cast<float>(num)) + 1;
}

} // namespace outgrow
