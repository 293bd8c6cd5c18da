/*
 * Turns numbers into text by way of decimal digits, so that rounding follows the number as it
 * reads rather than its binary value. ToDecimal reduces a finite value to its meaningful digits,
 * KeepDigits rounds them by hand, and WriteFixed or WriteGeneral sets the point, commas or
 * exponent. NaN and the infinities branch off to NonFinite before that, since a Decimal cannot
 * hold them. No state is kept between calls.
 */
#include "engine/text/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::NumberFormat {
namespace {

/// Below this power of ten the general form switches to an exponent.
constexpr int smallestPlainExponent = -4;
constexpr int roundTripPlainDigits = 15;

/// A finite number as decimal digits without trailing zeros; zero has none.
struct Decimal {
    std::string digits;
    int point = 0; ///< How many digits stand before the decimal point; may be negative or past the end.
    bool negative = false;

    // Any index outside the digits reads as zero, which is what lets the writers pad on both sides
    // without checks of their own.
    char Digit(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    void TrimZeros()
    {
        // When all digits are zeros the search gives npos, and npos + 1 wraps to 0, so everything
        // is erased. The reset then drops sign and point too: -0.001 at two decimals is "0.00".
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty())
            *this = {};
    }

    // The first dropped digit alone decides the rounding. A count of 0 can still round up: 0.7 has
    // digits "7" and point 0, and becomes "1" with point 1. A negative count leaves zero.
    void KeepDigits(int count)
    {
        const bool roundsUp = Digit(count) >= '5';
        digits.resize(std::clamp<ptrdiff_t>(count, 0, std::ssize(digits)));
        if (roundsUp) {
            // Trailing nines would carry, so they are dropped and the digit before them is raised:
            // 1.299 kept to three digits goes "129", "12", "13". If nothing but nines was kept,
            // the carry makes a new leading 1 and moves the point: 9.99 becomes 10.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        TrimZeros();
    }
};

/// Without `digits`, takes as few as identify the value.
Decimal ToDecimal(double value, std::optional<int> digits)
{
    char text[32];
    const auto format = std::chars_format::scientific;
    char* const end = digits ? std::to_chars(text, std::end(text), std::abs(value), format, *digits - 1).ptr
                             : std::to_chars(text, std::end(text), std::abs(value), format).ptr;
    char* const mark = std::find(text, end, 'e');
    int exponent = 0;
    // from_chars accepts a minus sign but not a plus, so only the plus is skipped.
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, exponent);

    // 1234.5 is written as "1.2345" with exponent 3, which gives digits "12345" and point 4.
    Decimal decimal{std::string(text, std::remove(text, mark, '.')), exponent + 1, value < 0};
    decimal.TrimZeros();
    return decimal;
}

std::string NonFinite(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

std::string WriteFixed(Decimal decimal, int decimals, int wholeDigits, bool grouped)
{
    decimal.KeepDigits(decimal.point + decimals);
    std::string text = decimal.negative ? "-" : "";
    // `left` counts the whole digits still to write, so a comma follows where a multiple of three
    // remains: 1234567 gets one after left = 7 and left = 4.
    for (int left = std::max(decimal.point, wholeDigits); left > 0; --left) {
        text += decimal.Digit(decimal.point - left);
        if (grouped && left > 1 && left % 3 == 1)
            text += ',';
    }
    if (decimals > 0)
        text += '.';
    for (int i = 0; i < decimals; ++i)
        text += decimal.Digit(decimal.point + i);
    return text;
}

std::string WriteGeneral(Decimal decimal, int plainDigits)
{
    const int count = static_cast<int>(decimal.digits.size());
    const int exponent = decimal.point - 1;
    // Expects digits already rounded. 1234 cut to "123" has exponent 3, which three digits do not
    // reach, so it becomes "1.23E+03".
    if (exponent >= smallestPlainExponent && exponent < plainDigits)
        return WriteFixed(decimal, std::max(0, count - decimal.point), 1, false);
    decimal.point = 1;
    return fmt::format("{}E{:+03}", WriteFixed(decimal, count - 1, 1, false), exponent);
}

} // namespace

std::string Fixed(Number number, int decimals, int wholeDigits)
{
    if (!std::isfinite(number.value))
        return NonFinite(number.value);
    return WriteFixed(ToDecimal(number.value, number.digits), decimals, wholeDigits, false);
}

std::string Grouped(Number number)
{
    if (!std::isfinite(number.value))
        return NonFinite(number.value);
    return WriteFixed(ToDecimal(number.value, number.digits), 0, 1, true);
}

std::string Percent(Number share, int decimals)
{
    if (!std::isfinite(share.value))
        return NonFinite(share.value);
    Decimal decimal = ToDecimal(share.value, share.digits);
    // Moving the point multiplies by 100 exactly, with no binary error. For zero the moved point
    // does no harm, as KeepDigits resets it.
    decimal.point += 2;
    return WriteFixed(decimal, decimals, 1, true) + '%';
}

std::string General(Number number, int significantDigits)
{
    if (!std::isfinite(number.value))
        return NonFinite(number.value);
    Decimal decimal = ToDecimal(number.value, number.digits);
    // Rounding comes before the choice of form because it can raise the exponent: 999.6 at three
    // digits becomes 1000, hence "1E+03".
    decimal.KeepDigits(significantDigits);
    return WriteGeneral(decimal, significantDigits);
}

std::string Plain(Number number)
{
    return General(number, number.digits);
}

std::string Dashed(int64_t number)
{
    // Negating as unsigned also works for the smallest int64_t, whose magnitude no int64_t can
    // hold.
    const uint64_t size = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    constexpr std::string_view leftToRightMark = "\u200E";
    return fmt::format("{}{}{:03}-{:03}-{:03}", leftToRightMark, number < 0 ? "-" : "", size / 1'000'000,
                       size / 1000 % 1000, size % 1000);
}

std::string RoundTrip(double number)
{
    if (!std::isfinite(number))
        return NonFinite(number);
    return WriteGeneral(ToDecimal(number, std::nullopt), roundTripPlainDigits);
}

std::optional<double> Parse(std::string_view text)
{
    double value = 0;
    const char* const end = text.data() + text.size();
    // An empty text, a leading space or plus sign, and a value out of range all fail here; "12px"
    // fails because `stop` falls short of the end.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace engine::NumberFormat
