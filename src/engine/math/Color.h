#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Hue (0 is red), saturation and value, each in 0..1.
struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
};

/// Red, green, blue and alpha, nominally in 0..1. Content writes one as "#00D2FF", "#0B1426E6", `cyan` or [r, g, b, a].
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static const Color red, green, blue, cyan, magenta, yellow, white, black, gray, clear;

    /// From 0xRRGGBB.
    static constexpr Color FromRgb(uint32_t rgb, float alpha = 1)
    {
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
                static_cast<float>(rgb & 0xFF) / 255, alpha};
    }
    static Color FromHsv(float h, float s, float v);
    /// Reads "#RRGGBB", "#RRGGBBAA" or one of the basic colour names.
    static std::optional<Color> Parse(std::string_view text);

    Hsv ToHsv() const;
    /// "RRGGBBAA".
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator/(float k) const { return {r / k, g / k, b / k, a / k}; }
};

inline constexpr Color Color::red{1, 0, 0};
inline constexpr Color Color::green{0, 1, 0};
inline constexpr Color Color::blue{0, 0, 1};
inline constexpr Color Color::cyan{0, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1};
inline constexpr Color Color::yellow{1, 235.0f / 255, 4.0f / 255};
inline constexpr Color Color::white{1, 1, 1};
inline constexpr Color Color::black{0, 0, 0};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::clear{0, 0, 0, 0};

} // namespace engine
