/*
 * Stateless helpers that turn a direction by a limited angle, bank a body, pull an object towards
 * a point and time random headings.
 */
#include "enemies/movement/FreeFlight.h"

namespace outgrow::FreeFlight {
namespace {

constexpr int shortestCycle = 180;
constexpr float leastBank = 0.01f;

} // namespace

int DrawCycleFrames()
{
    return Random::Int(shortestCycle, 2 * shortestCycle);
}

bool IsLastFrameOfCycle(int cycleFrames)
{
    // Counts on the global frame number, so movers with equal cycles end them together. A cycle of
    // 0 counts as 1.
    return (Time::FrameCount() + 1) % std::max(cycleFrames, 1) == 0;
}

Vec3 TurnTowards(Vec3 from, Vec3 to, float maxRadians)
{
    const Vec3 start = Normalized(from);
    const Vec3 goal = Normalized(to);
    if (goal == Vec3(0))
        return from;
    const Vec3 axis = Normalized(glm::cross(start, goal));
    return AngleAxis(std::min(Angle(start, goal), maxRadians * radToDeg), axis == Vec3(0) ? Axis::up : axis) * from;
}

Quat GetBodyZ_AxisRot(Vec3 targetVelocity, float magnitude)
{
    const float degrees = Angle(Axis::forward, targetVelocity) * magnitude;
    return AngleAxis(degrees < leastBank ? 0 : degrees, Axis::forward);
}

void Pull(Object& object, Vec3 towards, float logarithmBase)
{
    const Vec3 offset = towards - object.Position();
    const float distance = glm::length(offset);
    // With base 2, a distance of 8 gives 3 units a second. At 0 there is neither direction nor
    // logarithm.
    if (distance > 0)
        object.Move(Normalized(offset) * (std::log(distance) / std::log(logarithmBase) * Time::Delta()));
}

} // namespace outgrow::FreeFlight
