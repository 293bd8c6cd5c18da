#pragma once

#include "engine/text/GlyphMesh.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Rich text in a rectangle. It is shaped only when drawn or measured, so setting it every frame is cheap.
class Label : public Graphic {
    COMPONENT(Label, Graphic, text, font, size, align, lineSpacing, bold, italic, wrap, minSize, marks)

    const std::string& Text() const { return text; }
    /// Pass text from outside the game through `RichText::Literal` first.
    void SetText(std::string_view markup) { text = markup; }

    /// Also the most that best fit will use: it only ever shrinks.
    int FontSize() const { return size; }
    void SetFontSize(int value) { size = value; }
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value) { lineSpacing = value; }
    TextAnchor Alignment() const { return align; }
    void SetAlignment(TextAnchor value) { align = value; }

    /// The room that the text takes at its full size, wrapped to `width` unless that is 0.
    Vec2 PreferredSize(float width = 0);
    /// Where the text stands in its rectangle, in the object's own space.
    Box TextBounds();
    /// It does not fit, even at its smallest.
    bool Overflows() { return Shaped().overflows; }
    bool BreaksWords() { return Shaped().breaksWords; }

    void Paint(Painter& painter, const Placement& placement) override;

private:
    /// A layout, and what it was made from.
    struct Shaping {
        std::string text;
        TextStyle style;
        Vec2 box{0};
        int fontRevision = 0;
        TextLayout layout;

        /// True when it had to be made again.
        bool Refresh(const std::string& newText, const TextStyle& newStyle, Vec2 newBox);
    };

    TextStyle Style() const;
    /// The text as it is drawn.
    const std::string& Shown();
    const TextLayout& Shaped();
    void PaintMesh(Painter& painter, const Placement& placement, const GlyphMesh& glyphs,
                   std::optional<Color> outlineColor) const;

    std::string text;
    Font font = Font::Body;
    int size = 20;
    TextAnchor align = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    bool bold = false;
    bool italic = false;
    bool wrap = true;
    /// Best fit shrinks the text as far as this; 0 switches it off.
    int minSize = 10;
    /// A text that is nothing but the letter "v" or "x", give or take spaces and line breaks, is a mark: "v" for
    /// done is drawn as a check mark, and "x", which takes turns with "+" to twinkle, as a plus turned aside.
    bool marks = false;

    std::string marked;
    Shaping shown;
    Shaping measured;
    Resolution resolution;
    GlyphMesh mesh;
    GlyphMesh outlineMesh;
};

/// A rim round the glyphs of its object's label, while it is enabled.
class Outline : public Component {
    COMPONENT(Outline, Component, color, width)

    Color color = Color::black;
    float width = 1.5f;
};

} // namespace engine
