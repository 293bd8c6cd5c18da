#pragma once

#include "engine/content/Fields.h"

namespace engine {

/// A number that stays within its limits, whatever is assigned to it.
template <class T, T min, T max>
class Clamped {
public:
    constexpr Clamped(T initial) : value(Clamp(initial, min, max)) {}

    constexpr operator T() const { return value; }
    /// For templates, which do not convert.
    constexpr T Get() const { return value; }

    Clamped& operator+=(T amount) { return *this = value + amount; }
    Clamped& operator-=(T amount) { return *this = value - amount; }
    Clamped& operator*=(T factor) { return *this = value * factor; }

    static Clamped FromNode(const Node& node) { return ReadAs<T>(node); }
    Node ToNode() const { return codec::Write(value); }

private:
    T value;
};

} // namespace engine
