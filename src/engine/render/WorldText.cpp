/*
 * Turns a string into textured quads in the object's plane and hands them to the draw list. Each
 * draw picks a pixel density first, since the glyph meshes are kept for one text and density and
 * rebuilt when either changes or a mesh goes stale. The outline's quads go in before the face's.
 */
#include "engine/render/WorldText.h"

#include "engine/render/DrawList.h"

namespace engine {

REGISTER_COMPONENT(WorldText);

namespace {

constexpr float layoutSize = 20;
/// Pixels to a unit of the layout. Text that grows and shrinks moves between powers of two within these.
constexpr float leastDensity = 0.5f;
constexpr float mostDensity = 8;

} // namespace

void WorldText::Draw(DrawList& list)
{
    const float density =
        std::abs(Owner().WorldScale().x) * size / layoutSize * list.PixelsPerUnit() * list.Magnification();
    // The negated test also turns away a density that is not a number, before it reaches the
    // logarithm.
    if (text.empty() || color.a <= 0 || !(density > 0))
        return;
    // Rounding up favours shrinking glyphs over stretching them: at 2.5 pixels to a layout unit
    // the text is shaped at 4, and stays so until the density passes 4 or falls to 2.
    Refresh(Clamp(std::exp2(std::ceil(std::log2(density))), leastDensity, mostDensity));

    list.BeginQuads(face.texture.get(), Blend::Alpha, glow, order, Owner().Position());
    // The quads begun above all sample the face's texture, so an edge on another one cannot join
    // them.
    if (edge.texture == face.texture)
        DrawGlyphs(list, edge, outlineColor.WithAlpha(outlineColor.a * color.a), false);
    DrawGlyphs(list, face, color, true);
}

void WorldText::Refresh(float pixelsPerUnit)
{
    if (text == shapedText && pixelsPerUnit == shapedDensity && !face.IsStale() && (outline <= 0 || !edge.IsStale()))
        return;
    shapedText = text;
    shapedDensity = pixelsPerUnit;
    const TextLayout layout = TextLayout::Shape(
        text, {.font = font, .size = layoutSize, .alignment = alignment, .bold = bold, .wrap = false});
    face = GlyphMesh::Build(layout, pixelsPerUnit);
    if (outline > 0)
        edge = GlyphMesh::Build(layout, pixelsPerUnit, outline * layoutSize);
}

void WorldText::DrawGlyphs(DrawList& list, const GlyphMesh& mesh, Color base, bool heedsTags) const
{
    for (const GlyphMesh::Quad& glyph : mesh.quads) {
        const Color tint = heedsTags && glyph.color ? glyph.color->WithAlpha(glyph.color->a * base.a) : base;
        std::array<DrawList::Corner, 4> corners;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 place = glyph.corners[i] * (size / layoutSize);
            // The layout's y runs down the text, so it is negated to put the top towards z.
            corners[i] = {Owner().ToWorld({place.x, 0, -place.y}), glyph.uvs[i], ToVec4(tint)};
        }
        list.AddQuad(corners);
    }
}

} // namespace engine
