#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/GlyphMesh.h"

namespace engine {

/// Rich text lying in its object's x-z plane, top towards z. It is shaped only when it is drawn.
class WorldText : public Drawable {
    COMPONENT(WorldText, Drawable, text, color, size, font, bold, alignment, outline, outlineColor, glow)

    std::string text;
    Color color = Color::white;
    /// The font's size, in the object's units. Sizes in tags count 20 to this.
    float size = 0.5f;
    Font font = Font::Body;
    bool bold = false;
    /// The point of the text that lies at the object's position.
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// As a share of the size.
    float outline = 0;
    Color outlineColor = Color::black;
    float glow = 0;

    void Draw(DrawList& list) override;

private:
    void Refresh(float pixelsPerUnit);
    void DrawGlyphs(DrawList& list, const GlyphMesh& mesh, Color base, bool heedsTags) const;

    std::string shapedText;
    float shapedDensity = 0;
    GlyphMesh face;
    GlyphMesh edge;
};

} // namespace engine
