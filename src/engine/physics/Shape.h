#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <optional>

namespace engine {

/// A convex solid in the world: every point within `radius` of a box. A sphere's box is a point, a capsule's is a
/// line along z, and a box has no radius.
struct Shape {
    glm::vec3 center{0};
    float radius = 0;
    glm::vec3 halfSize{0};
    glm::quat rotation{1, 0, 0, 0};

    bool IsSphere() const { return halfSize == glm::vec3(0); }
    /// The radius of a sphere around it.
    float Size() const { return glm::length(halfSize) + radius; }
    /// False for one that has been scaled to nothing, or lost to overflow.
    bool IsTangible() const
    {
        const float extent = halfSize.x + halfSize.y + halfSize.z + radius;
        return extent > 1e-9f && std::isfinite(extent + center.x + center.y + center.z + rotation.w);
    }
    /// Half the size of the smallest upright box around it.
    glm::vec3 Reach() const;
};

/// How one shape lies to another.
struct Gap {
    float distance = 0;  ///< Negative by the depth of an overlap.
    glm::vec3 normal{0}; ///< The unit direction in which the first shape leaves the second soonest.
};

Gap GapBetween(const Shape& a, const Shape& b);

/// The first share of `travel`, in 0..1, at which `moving` touches `still`.
std::optional<float> FirstTouch(Shape moving, glm::vec3 travel, const Shape& still);

} // namespace engine
