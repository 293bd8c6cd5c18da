#pragma once

#include "core/Engine.h"
#include "text/WordKey.h"

#include <variant>

namespace outgrow {

/// A real thing against which the ruler measures the ship.
struct RulerUnits {
    enum class MEASURE_TYPE { Length, Width, Height, Distance, Diameter };

    /// It measures `significand` times ten to the `exponent` metres.
    int exponent = 0;
    /// A text of the table, or one that is the same in every language.
    std::variant<std::string_view, WORD_KEY> unitName;
    float significand = 1;
    MEASURE_TYPE mType = MEASURE_TYPE::Length;

    /// One of the things that suit a zone. Re-seeds the shared generator.
    static const RulerUnits& PRNG_For(int zone, int seed);
    /// "[L] Cat", in the current language.
    std::string Caption() const;
};

} // namespace outgrow
