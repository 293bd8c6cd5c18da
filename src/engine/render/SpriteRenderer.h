#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Draws a picture lying in its object's x-z plane, top towards z. The cheapest thing there is to draw.
class SpriteRenderer : public Renderer {
    COMPONENT(SpriteRenderer, Renderer, sprite, color, size, pivot, leastSize)

    SpriteRenderer() : Renderer(FlatMaterial()) {}

    /// Without one, the material's texture.
    TextureRef sprite;
    /// Multiplies the material's.
    Color color = Color::white;
    /// Along x and z.
    Vec2 size{1};
    /// The point of the picture that lies at the object's position; (0, 0) is its bottom left.
    Vec2 pivot{0.5f};
    /// However small its object is scaled, the picture's longer side is drawn at least this long, in world units;
    /// it keeps its shape and grows about the pivot. 0 lets it shrink away.
    float leastSize = 0;

    void Draw(DrawList& list) override;
};

} // namespace engine
