#pragma once

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace engine::gl {

/// The part of a picture that a pass must cover, as rectangles that do not overlap, in shares of the picture from its
/// bottom left. A halo is drawn only round what glows, which in a battle is a small part of the picture.
class Patches {
public:
    /// The whole picture.
    Patches();

    /// The cells of a grid from the picture's bottom left that lie within `reach` of a box, gathered into rectangles.
    /// Boxes are each a lowest and a highest corner in clip space, -1 to 1; `reach` and `cell`, the size of a cell, are
    /// in shares of the picture.
    static Patches Round(std::span<const glm::vec4> boxes, glm::vec2 reach, glm::vec2 cell);

    bool IsEmpty() const { return rectangles.empty(); }
    bool IsWhole() const;
    /// Each is a lowest and a highest corner.
    std::span<const glm::vec4> Rectangles() const { return rectangles; }

private:
    std::vector<glm::vec4> rectangles;
};

} // namespace engine::gl
