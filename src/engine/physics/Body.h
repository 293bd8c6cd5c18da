#pragma once

#include "engine/physics/LiveList.h"
#include "engine/scene/Object.h"

namespace engine {

/// Lets an object drift at a velocity, and push and be pushed by other bodies through the solid colliders on and below
/// it. Pushes act across the stage, never along y. A body below another one moves, but takes no part in pushes.
class Body : public Component {
    COMPONENT(Body, Component, mass, velocity, angularVelocity, isPushable)

    float mass = 1;
    /// In the world, in units a second.
    Vec3 velocity{};
    /// In the world: the axis, as long as the radians a second.
    Vec3 angularVelocity{};
    /// Otherwise it pushes others as if it were infinitely heavy.
    bool isPushable = true;

    /// Applies a force for the length of this frame; call it in every frame in which the force acts.
    void AddForce(Vec3 force);
    void Stop() { velocity = angularVelocity = {}; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Contacts;
    friend class Physics;
    friend class LiveList<Body>;

    static inline LiveList<Body> live;

    float InverseMass() const;
    void Advance(float seconds);

    /// How far its velocity has carried it since contacts were last looked for.
    Vec3 travel{};
    /// Carries it out of an overlap during the next step.
    Vec3 pushVelocity{};
    size_t indexInList = 0;
};

} // namespace engine
