/*
 * Moves and turns an object by its velocities, and sums the way it has gone in `travel` for the
 * contact step to read and reset.
 */
#include "engine/physics/Body.h"

#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float leastMass = 1e-7f;

} // namespace

REGISTER_COMPONENT(Body);

void Body::AddForce(Vec3 force)
{
    velocity += force * (Time::Delta() / std::max(leastMass, mass));
}

void Body::OnEnable()
{
    travel = pushVelocity = {};
    live.Add(*this);
}

void Body::OnDisable()
{
    live.Remove(*this);
}

float Body::InverseMass() const
{
    return isPushable ? 1 / std::max(leastMass, mass) : 0;
}

void Body::Advance(float seconds)
{
    // A push is a speed for one physics step, so a longer advance applies it no longer than that.
    const Vec3 offset = velocity * seconds + pushVelocity * std::min(seconds, Time::FixedDelta());
    if (offset != Vec3(0)) {
        Owner().Move(offset);
        travel += offset;
    }
    if (const float spin = glm::length(angularVelocity); spin > 0)
        Owner().SetRotation(glm::angleAxis(spin * seconds, angularVelocity / spin) * Owner().Rotation());
}

} // namespace engine
