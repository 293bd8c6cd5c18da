#pragma once

#include <glm/glm.hpp>

#include <array>

namespace engine {

/// The light that falls on models, in the viewer's frame: x across, y towards the viewer, z up the screen.
struct Lighting {
    static constexpr int maxBeams = 4;

    glm::vec3 ambient{0.0f};
    /// Unit vectors towards each light.
    std::array<glm::vec3, maxBeams> directions{};
    std::array<glm::vec3, maxBeams> colors{};
    bool hasShadows = false;
};

} // namespace engine
