/*
 * Shapes rich text, turns the layout into glyph quads and paints them, repeating a step only when
 * what it was made from has changed. The string to draw goes through `Shaped`, which drops both
 * meshes whenever the layout is new, and `Paint` then rebuilds them at the current pixel scale.
 * Measuring keeps a layout of its own, so asking for a preferred size does not disturb the drawn
 * one.
 */
#include "engine/ui/Label.h"

#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"

namespace engine {

REGISTER_COMPONENT(Label);
REGISTER_COMPONENT(Outline);

bool Label::Shaping::Refresh(const std::string& newText, const TextStyle& newStyle, Vec2 newBox)
{
    // The same text can need a new layout once the fonts change, hence the revision.
    if (text == newText && style == newStyle && box == newBox && fontRevision == Fonts::Revision())
        return false;
    text = newText;
    style = newStyle;
    box = newBox;
    fontRevision = Fonts::Revision();
    layout = TextLayout::Shape(text, style, box);
    return true;
}

TextStyle Label::Style() const
{
    return {font, static_cast<float>(size), lineSpacing, align, bold, italic, wrap, static_cast<float>(minSize)};
}

const std::string& Label::Shown()
{
    if (!marks)
        return text;
    marked = text;
    const size_t first = text.find_first_not_of(" \n");
    // A second character that is not blank rules out a mark: " v\n" is converted with its blanks
    // kept, but "vx" stays as it is.
    if (first == std::string::npos || text.find_first_not_of(" \n", first + 1) != std::string::npos)
        return marked;
    if (text[first] == 'v')
        marked.replace(first, 1, "\u2714");
    else if (text[first] == 'x')
        marked.replace(first, 1, "\u00D7");
    return marked;
}

const TextLayout& Label::Shaped()
{
    if (shown.Refresh(Shown(), Style(), glm::max(Rect::BoundsOf(Owner()).Size(), 0.0f)))
        mesh = outlineMesh = {};
    return shown.layout;
}

Vec2 Label::PreferredSize(float width)
{
    TextStyle unshrunk = Style();
    unshrunk.minSize = 0;
    measured.Refresh(Shown(), unshrunk, {width, 0});
    return glm::ceil(measured.layout.size);
}

Box Label::TextBounds()
{
    const TextLayout& layout = Shaped();
    // The layout counts down from the upper left, the box upwards. With that corner at (-50, 20),
    // a layout corner of (10, 5) and a size of (80, 30), the text spans (-40, -15) to (40, 15).
    const Vec2 upperLeft = Rect::BoundsOf(Owner()).At({0, 1}) + Vec2(layout.corner.x, -layout.corner.y);
    return {upperLeft - Vec2(0, layout.size.y), upperLeft + Vec2(layout.size.x, 0)};
}

void Label::Paint(Painter& painter, const Placement& placement)
{
    // `TextBounds` also brings `shown.layout` up to date, so it has to run before the meshes are
    // built from it.
    if (text.empty() || Alpha() <= 0 || placement.ToPixels(TextBounds()).Intersection(placement.clip).IsEmpty())
        return;
    const Vec2 scale = placement.PixelsPerUnit();
    if (resolution.Follow(Vec2(std::max(scale.x, scale.y))) || mesh.IsStale()) {
        mesh = GlyphMesh::Build(shown.layout, resolution.Value().x);
        outlineMesh = {};
    }
    // The rim is painted first so that the glyphs lie over it.
    if (const Outline* outline = Owner().Get<Outline>(); outline && outline->IsLive()) {
        if (!outlineMesh.texture)
            outlineMesh = GlyphMesh::Build(shown.layout, resolution.Value().x, outline->width);
        PaintMesh(painter, placement, outlineMesh, outline->color);
    }
    PaintMesh(painter, placement, mesh, std::nullopt);
}

void Label::PaintMesh(Painter& painter, const Placement& placement, const GlyphMesh& glyphs,
                      std::optional<Color> outlineColor) const
{
    const Vec2 origin = glm::round(placement.ToPixels(Rect::BoundsOf(Owner()).At({0, 1})));
    // The y axis is turned round because glyph corners count downwards from the origin.
    const glm::mat2 axes(Vec2(placement.toPixels[0]), -Vec2(placement.toPixels[1]));
    for (const GlyphMesh::Quad& quad : glyphs.quads) {
        // A colour from the markup wins over the label's. The label's own alpha is left out here
        // because `Alpha()` is multiplied in below and would otherwise count twice.
        Color ink = quad.color.value_or(GetColor().WithAlpha(1));
        if (outlineColor)
            ink = outlineColor->WithAlpha(outlineColor->a * ink.a);
        ink = ink.WithAlpha(ink.a * Alpha()) * placement.tint;
        std::array<PaintVertex, 4> corners;
        for (size_t i = 0; i < corners.size(); ++i)
            corners[i] = Vertex(origin + axes * quad.corners[i], quad.uvs[i], ink);
        painter.Quad(glyphs.texture.get(), corners);
    }
}

} // namespace engine
