#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

namespace engine {
namespace {

/// Any direction will do between two shapes with the same middle, as long as it is always the same.
constexpr glm::vec3 fallbackNormal{0, 0, 1};
/// A sweep counts as touching within this share of the smaller shape's size.
constexpr float touchTolerance = 1e-3f;
constexpr float searchTolerance = 4e-3f;
constexpr int maxSweepSteps = 24;

Gap GapAlong(glm::vec3 offset, float radii)
{
    const float length = glm::length(offset);
    return {length - radii, length > 0 ? offset / length : fallbackNormal};
}

Gap GapFromSphere(const Shape& sphere, const Shape& other)
{
    const float radii = sphere.radius + other.radius;
    if (other.IsSphere())
        return GapAlong(sphere.center - other.center, radii);

    const glm::vec3 local = glm::conjugate(other.rotation) * (sphere.center - other.center);
    const glm::vec3 outside = local - glm::clamp(local, -other.halfSize, other.halfSize);
    if (outside != glm::vec3(0))
        return GapAlong(other.rotation * outside, radii);

    const glm::vec3 depths = other.halfSize - glm::abs(local);
    const auto face = static_cast<int>(std::min_element(&depths.x, &depths.x + 3) - &depths.x);
    glm::vec3 normal(0);
    normal[face] = local[face] < 0 ? -1 : 1;
    return {-depths[face] - radii, other.rotation * normal};
}

btVector3 ToBullet(glm::vec3 v)
{
    return {v.x, v.y, v.z};
}

/// A box or capsule as Bullet takes it, seen from `origin` and measured in `unit`s. Bullet's tolerances are absolute,
/// so it is only exact for shapes of about size 1.
struct BulletShape {
    BulletShape(const Shape& shape, glm::vec3 origin, float unit)
        : box(ToBullet(shape.halfSize / unit)), capsule(shape.radius / unit, 2 * shape.halfSize.z / unit),
          solid(shape.radius > 0 ? static_cast<btConvexShape*>(&capsule) : &box),
          pose({shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w},
               ToBullet((shape.center - origin) / unit))
    {
        box.setMargin(0);
    }

    btBoxShape box;
    btCapsuleShapeZ capsule;
    const btConvexShape* solid;
    btTransform pose;
};

Gap SearchGap(const Shape& a, const Shape& b, glm::vec3 firstGuess)
{
    const float unit = std::min(a.Size(), b.Size());
    const BulletShape first(a, a.center, unit), second(b, a.center, unit);
    const btVector3 guess = ToBullet(firstGuess);

    // The distance is that of the boxes without their radii; the depth, needed once those meet, includes the radii.
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(first.solid, first.pose, second.solid, second.pose, guess, result);
    if (!apart && !btGjkEpaSolver2::Penetration(first.solid, first.pose, second.solid, second.pose, guess, result))
        return {-a.radius - b.radius, firstGuess};

    const glm::vec3 normal = a.rotation * glm::vec3(result.normal.x(), result.normal.y(), result.normal.z());
    return {result.distance * unit - (apart ? a.radius + b.radius : 0), GapAlong(normal, 0).normal};
}

float ReachAlong(const Shape& shape, glm::vec3 axis)
{
    return glm::dot(glm::abs(glm::conjugate(shape.rotation) * axis), shape.halfSize) + shape.radius;
}

/// Now and then the search stalls with a poor normal. That shows in the shapes' shadows on it, and a search from
/// another side gets past it.
Gap GapByBullet(const Shape& a, const Shape& b)
{
    const glm::vec3 offset = a.center - b.center;
    Gap gap;
    for (const glm::vec3& guess : {GapAlong(offset, 0).normal, glm::vec3(1, 0, 0), glm::vec3(0, -1, 0)}) {
        gap = SearchGap(a, b, guess);
        const float shadowGap = glm::dot(offset, gap.normal) - ReachAlong(a, gap.normal) - ReachAlong(b, gap.normal);
        if (std::abs(shadowGap - gap.distance) < searchTolerance * std::max(a.Size(), b.Size()))
            break;
    }
    return gap;
}

} // namespace

glm::vec3 Shape::Reach() const
{
    if (IsSphere())
        return glm::vec3(radius);
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
}

Gap GapBetween(const Shape& a, const Shape& b)
{
    if (a.IsSphere())
        return GapFromSphere(a, b);
    if (!b.IsSphere())
        return GapByBullet(a, b);
    const Gap reversed = GapFromSphere(b, a);
    return {reversed.distance, -reversed.normal};
}

// The gap between convex shapes is a convex function of the way travelled, so following its slope down to zero never
// steps over the first touch.
std::optional<float> FirstTouch(Shape moving, glm::vec3 travel, const Shape& still)
{
    const glm::vec3 start = moving.center;
    const float tolerance = touchTolerance * std::min(moving.Size(), still.Size());
    float share = 0;
    for (int step = 0; step < maxSweepSteps; ++step) {
        moving.center = start + travel * share;
        const Gap gap = GapBetween(moving, still);
        if (gap.distance <= tolerance)
            break;
        const float approach = -glm::dot(gap.normal, travel);
        if (!(gap.distance <= approach * (1 - share)))
            return std::nullopt;
        share += gap.distance / approach;
    }
    return share;
}

} // namespace engine
