#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A soft disc of light lying in its object's x-z plane: a pool of lamplight, or a far glow. It fades from its centre
/// to nothing at its rim as the soft sprite does, but in rings of plain colour, which a software renderer fills at
/// about half of what sampling a picture costs it.
class DiscRenderer : public Renderer {
    COMPONENT(DiscRenderer, Renderer, color, size)

    DiscRenderer() : Renderer(FlatMaterial()) {}

    /// Multiplies the material's.
    Color color = Color::white;
    /// Of the square round the disc, along x and z.
    Vec2 size{1};

    void Draw(DrawList& list) override;
};

} // namespace engine
