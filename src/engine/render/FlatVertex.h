#pragma once

#include "engine/math/Color.h"

#include <glm/glm.hpp>

namespace engine {

/// A corner of an unlit quad, ready for the graphics card.
struct FlatVertex {
    /// -1 to 1 across the target, up it, and away from the viewer.
    glm::vec3 position;
    glm::vec2 uv;
    /// Premultiplied.
    glm::vec4 color;
};

inline glm::vec4 ToVec4(const Color& color)
{
    return {color.r, color.g, color.b, color.a};
}

inline glm::vec4 Premultiplied(const glm::vec4& color)
{
    const float alpha = glm::clamp(color.a, 0.0f, 1.0f);
    return {glm::vec3(color) * alpha, alpha};
}

} // namespace engine
