#pragma once

#include "core/Engine.h"

/// Tolerant comparison: absolute up to a magnitude of 1, relative above it. With a NaN, both `Eq` and `Ne` are false.
namespace outgrow::FloatExtension {

template <std::floating_point T>
T Tolerance(T a, T b)
{
    constexpr T epsilon = std::same_as<T, float> ? T(1.192093e-7f) : T(2.220446e-16);
    return std::max({T(1), std::abs(a), std::abs(b)}) * epsilon;
}

template <std::floating_point T>
bool Eq(T a, std::type_identity_t<T> b)
{
    return a == b || std::abs(a - b) <= Tolerance(a, b);
}

template <std::floating_point T>
bool Ne(T a, std::type_identity_t<T> b)
{
    return a != b && std::abs(a - b) > Tolerance(a, b);
}

} // namespace outgrow::FloatExtension
