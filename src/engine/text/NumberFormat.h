#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as text, the same whatever the C locale. Halves round away from zero, as the number reads in decimal
/// (2.675 gives "2.68"); a value that rounds to zero has no sign. Non-finite values read "NaN", "Infinity",
/// "-Infinity".
namespace engine::NumberFormat {

/// A number together with how many of its decimal digits mean something, so that 0.1f reads "0.1".
struct Number {
    Number(float number) : value(number), digits(7) {}
    Number(double number) : value(number), digits(15) {}
    Number(int number) : value(number), digits(15) {}
    Number(int64_t number) : value(static_cast<double>(number)), digits(17) {}

    double value;
    int digits;
};

/// Exactly `decimals` decimals, the whole part padded with zeros: (1.5, 2) is "1.50", (7, 0, 2) is "07".
std::string Fixed(Number number, int decimals, int wholeDigits = 1);

/// A whole number with its thousands marked: "1,234,567".
std::string Grouped(Number number);

/// A share as a percentage: (0.125, 1) is "12.5%", (12.34, 0) is "1,234%".
std::string Percent(Number share, int decimals = 0);

/// At most `significantDigits`, without trailing zeros; in exponent form where they do not reach the point or the
/// number is tiny: "1.23", "123", "1.23E+03", "1E-05".
std::string General(Number number, int significantDigits);

/// `General` with all the digits that mean something.
std::string Plain(Number number);

/// Nine digits in groups of three, "000-012-345"; further digits join the first group. An invisible left-to-right
/// mark leads it: after Arabic words, digits count as Arabic numbers, and the hyphens between them would reverse the
/// order of the groups.
std::string Dashed(int64_t number);

/// The shortest text that `Parse` reads back to the very same value.
std::string RoundTrip(double number);

/// Nothing unless the whole text is a number.
std::optional<double> Parse(std::string_view text);

} // namespace engine::NumberFormat
