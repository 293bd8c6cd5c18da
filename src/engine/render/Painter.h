#pragma once

#include "engine/render/Blend.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <span>

namespace engine {

class Object;
class Texture;
struct Lighting;
namespace gl {
struct Target;
}

/// A corner of a flat shape.
struct PaintVertex {
    /// In pixels from the bottom left of the screen.
    glm::vec2 position{0.0f};
    /// (0, 0) is the texture's top left, (1, 1) its bottom right.
    glm::vec2 uv{0.0f};
    /// Not premultiplied. Multiplies the texture.
    glm::vec4 color{1.0f};
};

/// A rectangle in pixels from the bottom left of the screen.
struct PixelRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    bool operator==(const PixelRect&) const = default;
};

/// Paints on the screen, each shape over the last. Neighbouring shapes with the same texture, blend and clip cost
/// one draw. A null texture is plain white; a texture must live until another is used or the overlay is done.
class Painter {
public:
    /// `screen` and `lighting` must outlive the painter.
    Painter(const gl::Target& screen, const Lighting& lighting);
    Painter(const Painter&) = delete;
    ~Painter();

    glm::ivec2 ScreenSize() const;

    /// The corners go round the quad, either way.
    void Quad(const Texture* texture, const std::array<PaintVertex, 4>& corners, Blend blend = Blend::Alpha);
    /// Three vertices to a triangle.
    void Triangles(const Texture* texture, std::span<const PaintVertex> vertices, Blend blend = Blend::Alpha);
    /// The whole of a texture, upright.
    void Picture(const Texture* texture, const PixelRect& rect, const glm::vec4& color = glm::vec4(1.0f));

    /// Confines all later painting.
    void SetClip(const std::optional<PixelRect>& rect);

    /// Paints the models, sprites and particles of an object and its descendants, whatever their layer.
    /// `worldToPixels` takes a world point to (pixels across, pixels towards the viewer, pixels up).
    void Objects(Object& root, const glm::mat4& worldToPixels, float opacity = 1.0f);

private:
    const gl::Target& screen;
    const Lighting& lighting;
    std::optional<PixelRect> clip;
};

} // namespace engine
