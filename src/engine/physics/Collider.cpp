/*
 * Turns collider settings and the object's scale into world shapes, and keeps enabled colliders in
 * the live list.
 */
#include "engine/physics/Collider.h"

namespace engine {

REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CapsuleCollider);

void Collider::OnEnable()
{
    // Shared by all colliders and raised before use, so no life is ever 0.
    static uint64_t lastLife = 0;
    life = ++lastLife;
    live.Add(*this);
}

void Collider::OnDisable()
{
    life = 0;
    live.Remove(*this);
}

Shape SphereCollider::WorldShape() const
{
    const Vec3 scale = glm::abs(Owner().WorldScale());
    return {WorldCenter(), radius * std::max({scale.x, scale.y, scale.z})};
}

Shape BoxCollider::WorldShape() const
{
    return {WorldCenter(), 0, glm::abs(size * Owner().WorldScale()) / 2.0f, Owner().Rotation()};
}

Shape CapsuleCollider::WorldShape() const
{
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const float worldRadius = radius * std::max(scale.x, scale.y);
    // Length 2 and radius 0.5 leave a half line of 0.5; a capsule shorter than its width becomes a
    // sphere.
    const float halfLine = std::max(length * scale.z / 2 - worldRadius, 0.0f);
    return {WorldCenter(), worldRadius, {0, 0, halfLine}, Owner().Rotation()};
}

} // namespace engine
