#pragma once

// Space is left-handed: x runs across the screen, z up it, and y towards the camera. Angles are in degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

constexpr float pi = 3.14159265358979f;
constexpr float degToRad = pi / 180;
constexpr float radToDeg = 180 / pi;

namespace Axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
} // namespace Axis

/// Truncates towards zero. A value beyond the range gives the nearest end of it, and NaN gives 0.
template <std::integral Int, std::floating_point Float>
constexpr Int Saturate(Float value)
{
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<Float>(Limits::max()))
        return Limits::max();
    return value <= static_cast<Float>(Limits::min()) ? Limits::min() : static_cast<Int>(value);
}

constexpr int ToInt(std::floating_point auto value)
{
    return Saturate<int>(value);
}

constexpr int64_t ToInt64(std::floating_point auto value)
{
    return Saturate<int64_t>(value);
}

int FloorToInt(std::floating_point auto value)
{
    return ToInt(std::floor(value));
}

int CeilToInt(std::floating_point auto value)
{
    return ToInt(std::ceil(value));
}

/// Halves go to the even neighbour.
int RoundToInt(std::floating_point auto value)
{
    return ToInt(std::nearbyint(value));
}

/// The low 32 bits, signed. Seed sums and hashes are worked out in 64 bits and wrapped: `Wrap(seed + zone * 57LL)`.
constexpr int Wrap(int64_t value)
{
    return static_cast<int>(static_cast<uint32_t>(value));
}

/// A sum that stops at the ends of the range, for counters that must never wrap round.
constexpr int SaturatedSum(int value, int64_t change)
{
    return ToInt(static_cast<double>(value) + static_cast<double>(change));
}

/// Unlike std::clamp, takes a reversed range: the minimum is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max)
{
    return value < min ? min : (value > max ? max : value);
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

/// 1 for zero too.
constexpr float Sign(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t)
{
    return from + (to - from) * t;
}

/// Stays between the two ends.
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the ends, in 0..1.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
/// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
float Angle(Vec3 from, Vec3 to);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z)
{
    return Euler({x, y, z});
}

/// The reverse of `Euler`, each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points z along `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::up);
/// Takes the short way round, and stays between the two ends.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat from, Quat to);

} // namespace engine
