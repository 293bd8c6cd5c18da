/*
 * Reads colours from text and converts them between RGB, HSV and hexadecimal. `Parse` sends text
 * with a leading # to `ParseHex` and looks up anything else by its exact, lower-case name. HSV
 * carries no alpha, so `FromHsv` gives an opaque colour.
 */
#include "engine/math/Color.h"

#include "engine/math/Math.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {
namespace {

// The names do not all match the constants: "lime" is `Color::green`, while "green" is darker, and
// "yellow" differs from `Color::yellow`.
constexpr std::pair<std::string_view, Color> basicColors[] = {
    {"aqua", Color::cyan},
    {"black", Color::black},
    {"blue", Color::blue},
    {"brown", Color::FromRgb(0xA52A2A)},
    {"clear", Color::clear},
    {"cyan", Color::cyan},
    {"gray", Color::gray},
    {"green", Color::FromRgb(0x008000)},
    {"grey", Color::gray},
    {"lightblue", Color::FromRgb(0xADD8E6)},
    {"lime", Color::green},
    {"magenta", Color::magenta},
    {"orange", Color::FromRgb(0xFFA500)},
    {"purple", Color::FromRgb(0x800080)},
    {"red", Color::red},
    {"silver", Color::FromRgb(0xC0C0C0)},
    {"white", Color::white},
    {"yellow", Color::FromRgb(0xFFFF00)},
};

std::optional<Color> ParseHex(std::string_view digits)
{
    uint32_t bits = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
    // Rejects stray characters: parsing "12G456" stops at the G, before the end.
    if (parsed.ptr != digits.data() + digits.size())
        return {};
    if (digits.size() == 6)
        return Color::FromRgb(bits);
    if (digits.size() == 8)
        return Color::FromRgb(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
    return {};
}

} // namespace

Color Color::FromHsv(float h, float s, float v)
{
    const auto channel = [=](float offset) {
        // For h = 0 the channels get sextants 5, 3 and 1, which clamp to 0, 1 and 1: red keeps v,
        // while green and blue fall to v - v * s.
        const float sextant = Repeat(offset + h * 6, 6);
        return v - v * s * Clamp01(std::min(sextant, 4 - sextant));
    };
    return {channel(5), channel(3), channel(1)};
}

std::optional<Color> Color::Parse(std::string_view text)
{
    if (text.starts_with('#'))
        return ParseHex(text.substr(1));
    for (const auto& [name, color] : basicColors) {
        if (name == text)
            return color;
    }
    return {};
}

Hsv Color::ToHsv() const
{
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Greys have no hue, and their chroma of 0 must not become a divisor.
    if (chroma == 0 || value == 0)
        return {0, 0, value};
    // The colour (1, 0, 0.5) gives -0.5 here, which wraps to 5.5 and a hue of about 0.917.
    const float sextant = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    return {(sextant < 0 ? sextant + 6 : sextant) / 6, chroma / value, value};
}

std::string Color::ToHex() const
{
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace engine
