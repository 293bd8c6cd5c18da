#pragma once

#include "engine/text/TextLayout.h"

#include <array>
#include <memory>

namespace engine {

class Texture;

/// Laid-out text as textured quads, sharp at one resolution. The glyphs come from an atlas that all text shares,
/// so building a mesh rasterises only those never seen before.
struct GlyphMesh {
    struct Quad {
        /// In the layout's units, clockwise from the upper left.
        std::array<glm::vec2, 4> corners;
        std::array<glm::vec2, 4> uvs;
        std::optional<Color> color; ///< Set by a colour tag.
    };

    std::shared_ptr<Texture> texture;
    std::vector<Quad> quads;

    /// `outline` fattens every glyph by that many units, for drawing behind the plain mesh.
    static GlyphMesh Build(const TextLayout& layout, float pixelsPerUnit, float outline = 0);

    /// The atlas has moved on to a fresh texture. The mesh still draws, but building it again frees the old one.
    bool IsStale() const;
};

} // namespace engine
