#include "engine/text/GlyphMesh.h"

#include "engine/render/Texture.h"
#include "engine/render/WarmUp.h"
#include "engine/render/gl/State.h"
#include "engine/text/FontContext.h"

namespace engine {
namespace {

constexpr int atlasSize = 1024;
/// Larger glyphs are magnified, so that a few of them cannot fill the atlas.
constexpr float largestGlyphPixels = 128;
/// Sizes and positions are rounded to this fraction of a pixel.
constexpr int subpixels = 3;
constexpr float italicSlant = 0.2f;

/// One rasterisation of a glyph. The last three members are in subpixels.
struct GlyphKey {
    int face;
    unsigned index;
    int size;
    int outline;
    int phase;

    auto operator<=>(const GlyphKey&) const = default;
};

struct AtlasCell {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
    glm::ivec2 bearing{0}; ///< From the glyph's origin to the cell's upper left corner.
};

void SelectFont(cairo_t* context, const GlyphKey& key)
{
    cairo_set_font_face(context, Fonts::Face(key.face));
    cairo_set_font_size(context, double(key.size) / subpixels);
    cairo_set_font_options(context, Fonts::Options());
}

/// A cell that holds the glyph with a clear pixel all round; of no size for a blank.
AtlasCell Measure(const GlyphKey& key)
{
    static cairo_t* const context = cairo_create(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    SelectFont(context, key);
    const cairo_glyph_t glyph{key.index, 0, 0};
    cairo_text_extents_t ink;
    cairo_glyph_extents(context, &glyph, 1, &ink);
    if (ink.width <= 0 || ink.height <= 0)
        return {};
    const double margin = double(key.outline) / subpixels + 1;
    const glm::dvec2 bearing(ink.x_bearing + double(key.phase) / subpixels, ink.y_bearing);
    const glm::ivec2 low(glm::floor(bearing - margin));
    const glm::ivec2 high(glm::ceil(bearing + glm::dvec2(ink.width, ink.height) + margin));
    return {.size = high - low, .bearing = low};
}

/// Coverage, one byte a pixel, tightly packed.
std::vector<std::uint8_t> Rasterise(const GlyphKey& key, const AtlasCell& cell)
{
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, cell.size.x);
    std::vector<std::uint8_t> rows(static_cast<size_t>(stride) * cell.size.y);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(rows.data(), CAIRO_FORMAT_A8, cell.size.x, cell.size.y, stride);
    cairo_t* context = cairo_create(surface);
    SelectFont(context, key);
    const cairo_glyph_t glyph{key.index, double(key.phase) / subpixels - cell.bearing.x, double(-cell.bearing.y)};
    cairo_glyph_path(context, &glyph, 1);
    cairo_fill_preserve(context);
    cairo_set_line_width(context, 2.0 * key.outline / subpixels);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
    cairo_destroy(context);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);

    std::vector<std::uint8_t> pixels(static_cast<size_t>(cell.size.x) * cell.size.y);
    for (int row = 0; row < cell.size.y; ++row)
        std::copy_n(rows.begin() + ptrdiff_t(row) * stride, cell.size.x, pixels.begin() + ptrdiff_t(row) * cell.size.x);
    return pixels;
}

/// Glyphs packed in rows on one texture.
class Atlas {
public:
    Atlas()
    {
        // One-byte pictures take shaders of their own, compiled ahead, before text is drawn in every way.
        WarmUp::Queue([weak = std::weak_ptr(texture)] {
            if (const std::shared_ptr<Texture> picture = weak.lock())
                WarmUp::Rehearse(picture.get());
        });
    }

    const std::shared_ptr<Texture>& Picture() const { return texture; }

    /// Null when there is no room left for it.
    const AtlasCell* Find(const GlyphKey& key)
    {
        if (const auto known = cells.find(key); known != cells.end())
            return &known->second;
        gl::StartQueuedDrawing();
        AtlasCell cell = Measure(key);
        if (cell.size.x > 0) {
            if (!Place(cell))
                return nullptr;
            texture->Write(cell.corner.x, cell.corner.y, cell.size.x, cell.size.y, Rasterise(key, cell));
        }
        return &(cells[key] = cell);
    }

private:
    bool Place(AtlasCell& cell)
    {
        if (pen.x + cell.size.x > atlasSize)
            pen = {0, pen.y + std::exchange(rowHeight, 0)};
        if (cell.size.x > atlasSize || pen.y + cell.size.y > atlasSize)
            return false;
        cell.corner = pen;
        pen.x += cell.size.x;
        rowHeight = std::max(rowHeight, cell.size.y);
        return true;
    }

    std::shared_ptr<Texture> texture =
        std::make_shared<Texture>(atlasSize, atlasSize, std::vector<std::uint8_t>{}, Texture::Format::Coverage);
    std::map<GlyphKey, AtlasCell> cells;
    glm::ivec2 pen{0};
    int rowHeight = 0;
};

/// Never destroyed: its texture would outlive the graphics context.
Atlas& SharedAtlas()
{
    static Atlas& atlas = *new Atlas;
    return atlas;
}

int ToSubpixels(float pixels)
{
    return static_cast<int>(std::lround(pixels * subpixels));
}

/// False when the atlas is full.
bool AddQuad(GlyphMesh& mesh, const TextLayout::Glyph& glyph, float pixelsPerUnit, float outline)
{
    const float scale = std::min(pixelsPerUnit, largestGlyphPixels / glyph.size);
    const int across = ToSubpixels(glyph.origin.x * scale);
    const int phase = (across % subpixels + subpixels) % subpixels;
    const AtlasCell* cell = SharedAtlas().Find(
        {glyph.face, glyph.index, std::max(1, ToSubpixels(glyph.size * scale)), ToSubpixels(outline * scale), phase});
    if (!cell)
        return false;
    if (cell->size.x == 0)
        return true;

    constexpr std::array<glm::ivec2, 4> clockwise{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    const glm::vec2 origin((across - phase) / subpixels, std::round(glyph.origin.y * scale));
    GlyphMesh::Quad& quad = mesh.quads.emplace_back();
    quad.color = glyph.color;
    for (size_t i = 0; i < clockwise.size(); ++i) {
        glm::vec2 offset = cell->bearing + clockwise[i] * cell->size;
        if (glyph.italic)
            offset.x -= offset.y * italicSlant;
        quad.corners[i] = (origin + offset) / scale;
        quad.uvs[i] = glm::vec2(cell->corner + clockwise[i] * cell->size) / float(atlasSize);
    }
    return true;
}

} // namespace

GlyphMesh GlyphMesh::Build(const TextLayout& layout, float pixelsPerUnit, float outline)
{
    GlyphMesh mesh;
    if (!(pixelsPerUnit > 0))
        return mesh;
    mesh.quads.reserve(layout.glyphs.size());
    const auto add = [&](const TextLayout::Glyph& glyph) { return AddQuad(mesh, glyph, pixelsPerUnit, outline); };
    if (!std::ranges::all_of(layout.glyphs, add)) {
        SharedAtlas() = Atlas();
        mesh.quads.clear();
        std::ranges::for_each(layout.glyphs, add);
    }
    mesh.texture = SharedAtlas().Picture();
    return mesh;
}

bool GlyphMesh::IsStale() const
{
    return texture != SharedAtlas().Picture();
}

} // namespace engine
