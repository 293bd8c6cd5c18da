/*
 * Vectors, angles and rotations are worked out from the arguments alone, with no state kept
 * between calls. Directions pass through `Normalized`, whose zero result tells `AngleAxis` and
 * `LookRotation` that there is no direction to use. Degrees become radians just around the
 * trigonometry.
 */
#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr float shortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector)
{
    const float length = glm::length(vector);
    return length > shortestDirection ? vector / length : Vector(0);
}

/// In 0..360, where a rounding error just below 0 reads as 0 and not as 360.
float FullTurnDegrees(float radians)
{
    constexpr float roundingError = 1e-4f;
    const float degrees = radians * radToDeg;
    return degrees < -roundingError ? degrees + 360 : std::max(0.0f, degrees);
}

} // namespace

float Repeat(float value, float length)
{
    // Flooring handles negatives: -30 with length 360 floors to -1 turn and gives 330. Rounding
    // can still land on `length` itself.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360);
    // From 10 to 350, the turn of 340 becomes -20; exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float distance = glm::distance(from, to);
    // The zero test prevents 0 / 0 when `maxStep` is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec2 Normalized(Vec2 vector)
{
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector)
{
    return UnitOrZero(vector);
}

Vec3 ClampLength(Vec3 vector, float maxLength)
{
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

float Angle(Vec3 from, Vec3 to)
{
    // Neither vector needs unit length, since both atan2 arguments scale alike.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * radToDeg;
}

Quat Euler(Vec3 degrees)
{
    const Vec3 radians = degrees * degToRad;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation)
{
    // Looking straight up or down, y and z turn about the same axis; all of that turn is then given to y.
    constexpr float gimbalLock = 1e-3f;
    const Mat3 axes = glm::mat3_cast(rotation);
    // The cosine of x, which scales the four entries read for y and z below.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float x = FullTurnDegrees(std::atan2(-axes[2].y, level));
    if (level < gimbalLock)
        return {x, FullTurnDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {x, FullTurnDegrees(std::atan2(axes[2].x, axes[2].z)), FullTurnDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * degToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Here `up` is zero or parallel to z, so an axis well away from z replaces it.
    if (x == Vec3(0))
        x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? Axis::forward : Axis::up));
    return glm::quat_cast(Mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // Slerp clamps the share, so a step longer than the angle ends at `to`.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat from, Quat to)
{
    // A quaternion and its negative are the same rotation, hence the abs; the dot is the cosine of
    // half the angle.
    return 2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)) * radToDeg;
}

} // namespace engine
