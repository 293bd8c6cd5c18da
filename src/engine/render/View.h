#pragma once

#include <glm/glm.hpp>

namespace engine {

/// A way of looking at the world, without perspective.
struct View {
    /// `worldToViewer` takes a world point to (across, towards the viewer, up); the picture shows the rectangle from
    /// `min` to `max` of (across, up).
    View(const glm::mat4& worldToViewer, glm::vec2 min, glm::vec2 max);

    /// A pose leant back about `anchor`, so that what stands above it moves up the screen and shows its near side.
    /// The anchor itself stays put, and with it the place where the game thinks the thing is.
    glm::mat4 Lean(const glm::mat4& pose, const glm::vec3& anchor) const;

    glm::vec3 ToClip(const glm::vec3& point) const { return glm::vec3(worldToClip * glm::vec4(point, 1.0f)); }
    bool Sees(const glm::vec3& centre, float radius) const;

    glm::mat4 worldToClip;
    // Unit vectors in the world.
    glm::vec3 right;
    glm::vec3 up;
    glm::vec3 toward;
    /// In world units.
    glm::vec2 size;
    /// The way from a surface to the eye, once the lean is counted.
    glm::vec3 sight;

    /// How far up the screen a model leans for each unit of its height.
    static constexpr float lean = 0.5f;
    /// How far above and below the viewer's origin things are seen, in world units.
    static constexpr float depthRange = 1000.0f;
};

} // namespace engine
