#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Where a cast sphere met a collider.
struct CastHit {
    Ref<Collider> collider;
    /// How far the sphere had gone; 0 if it touched from the start.
    float distance = 0;
    Vec3 point{};
    /// Out of the collider.
    Vec3 normal{};
};

/// Moves the bodies, reports contacts, and answers questions about the colliders as they stand at the time of asking.
class Physics {
public:
    /// The frame's physics. Bodies move in every frame, so they are smooth at any time scale; fixed updates and
    /// contacts come with the fixed steps.
    static void Update();

    /// Fills `found` with colliders that overlap the sphere and returns how many. Solid ones come before triggers, and
    /// the nearest first, so that a small buffer gets what matters.
    static int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, LayerMask layers = {});

    /// The first collider that a sphere meets on its way.
    static std::optional<CastHit> CastSphere(Vec3 from, float radius, Vec3 direction, float reach, LayerMask layers);
    /// Replaces `hits` with every collider on the way, the nearest first.
    static void CastSphere(Vec3 from, float radius, Vec3 direction, float reach, LayerMask layers,
                           std::vector<CastHit>& hits);
};

} // namespace engine
