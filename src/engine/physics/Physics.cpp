/*
 * Moves the live bodies, runs the fixed updates that are due, then searches for contacts at most
 * once a frame. The queries walk the live colliders afresh, skip unwanted layers and intangible
 * shapes, and sort what they find. Their scratch lists are static, so they keep their capacity
 * from call to call.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Contacts.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

#include <tuple>

namespace engine {

void Physics::Update()
{
    static Contacts contacts;

    for (Body* body : Body::live)
        body->Advance(Time::Delta());

    bool hasStepped = false;
    for (; Time::BeginFixedStep(); hasStepped = true)
        Scheduler::RunFixedUpdates();
    // Sweeps cover the whole way, so one search serves however many steps a slow frame holds.
    if (hasStepped)
        contacts.Step();
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, LayerMask layers)
{
    static std::vector<std::pair<std::tuple<bool, float, uint64_t>, Collider*>> ranked;
    ranked.clear();
    for (Collider* collider : Collider::live) {
        if (!layers.Has(collider->Owner().layer))
            continue;
        const Shape shape = collider->WorldShape();
        if (!shape.IsTangible())
            continue;
        // The distance is negative by the depth, so among solids an overlap of 0.5 sorts before a
        // bare touch at 0. `false` sorts before `true`, which puts triggers last, and `life`
        // settles ties.
        if (const float distance = GapBetween({center, radius}, shape).distance; distance <= 0)
            ranked.push_back({{collider->isTrigger, distance, collider->life}, collider});
    }

    std::ranges::sort(ranked);
    const size_t count = std::min(found.size(), ranked.size());
    for (size_t i = 0; i < count; ++i)
        found[i] = ranked[i].second;
    return static_cast<int>(count);
}

std::optional<CastHit> Physics::CastSphere(Vec3 from, float radius, Vec3 direction, float reach, LayerMask layers)
{
    static std::vector<CastHit> hits;
    CastSphere(from, radius, direction, reach, layers, hits);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

void Physics::CastSphere(Vec3 from, float radius, Vec3 direction, float reach, LayerMask layers,
                         std::vector<CastHit>& hits)
{
    hits.clear();
    const Vec3 travel = Normalized(direction) * reach;
    for (Collider* collider : Collider::live) {
        if (!layers.Has(collider->Owner().layer))
            continue;
        const Shape shape = collider->WorldShape();
        const auto share = shape.IsTangible() ? FirstTouch({from, radius}, travel, shape) : std::nullopt;
        if (!share)
            continue;
        const Shape sphere{from + travel * *share, radius};
        const Gap gap = GapBetween(sphere, shape);
        // The gap runs from surface to surface, so adding the radius measures from the sphere's
        // centre: radius 0.5 and distance -0.2 put the point 0.3 away. Once the overlap is deeper
        // than the radius, the point stays at the centre.
        const Vec3 point = sphere.center - gap.normal * std::max(radius + gap.distance, 0.0f);
        hits.push_back({collider, reach * *share, point, gap.normal});
    }
    std::ranges::sort(hits, {}, [](const CastHit& hit) { return std::pair(hit.distance, hit.collider->life); });
}

} // namespace engine
