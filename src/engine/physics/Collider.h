#pragma once

#include "engine/physics/LiveList.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Object.h"

namespace engine {

/// The part of an object that can be touched; it follows the object's pose and scale. Colliders meet if
/// assets/Physics.yaml pairs their objects' layers, unless both are triggers or both belong to one body. The behaviours
/// on the collider's object, and on its body's, then get `OnContactBegin` and `OnContactStay`.
class Collider : public Component {
    COMPONENT(Collider, Component, center, isTrigger)

    Vec3 center{};
    /// A trigger only senses: it pushes nothing, and all the way that its body has flown since the last step counts.
    /// While it begins a contact, its body stands where it first touched.
    bool isTrigger = false;

    /// The tag of the collider's own object, not of its body's.
    bool HasTag(std::string_view tag) const { return Owner().tag == tag; }
    virtual Shape WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Vec3 WorldCenter() const { return center == Vec3(0) ? Owner().Position() : Owner().ToWorld(center); }

private:
    friend class Contacts;
    friend class Physics;
    friend class LiveList<Collider>;

    static inline LiveList<Collider> live;

    /// New each time it is enabled, which makes it forget its contacts; 0 while it is not live.
    uint64_t life = 0;
    size_t indexInList = 0;
};

/// Scales with the largest of its object's axes.
class SphereCollider : public Collider {
    COMPONENT(SphereCollider, Collider, radius)

    float radius = 0.5f;

    Shape WorldShape() const override;
};

class BoxCollider : public Collider {
    COMPONENT(BoxCollider, Collider, size)

    Vec3 size{1};

    Shape WorldShape() const override;
};

/// Lies along its object's z axis.
class CapsuleCollider : public Collider {
    COMPONENT(CapsuleCollider, Collider, radius, length)

    float radius = 0.5f;
    /// From tip to tip.
    float length = 2;

    Shape WorldShape() const override;
};

} // namespace engine
