#include "engine/ui/Image.h"

#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/State.h"
#include "engine/scene/Time.h"
#include "engine/text/Svg.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float largestRaster = 2048;
/// A raster that no image has painted for this long is spare.
constexpr int restFrames = 60;
/// Spare rasters are kept, since a blinking, pooled or growing image soon wants its own back; when they take more
/// memory than this, they all go, so that a screen that is hidden or faded out gives its pictures up.
constexpr size_t spareRasterBytes = size_t{1} << 20;
const Box wholePicture{{0, 0}, {1, 1}};

struct SpriteFile {
    bool exists = false;
    bool isLoaded = false;
    std::unique_ptr<Svg> svg;
};

SpriteFile& FindSprite(const std::string& path)
{
    static std::map<std::string, SpriteFile> files;
    const auto [entry, isNew] = files.try_emplace(path);
    if (isNew)
        entry->second.exists = Resources::Exists(path + ".svg");
    if (!entry->second.exists)
        Log::Fault("there is no sprite '{}'", path);
    return entry->second;
}

const Svg* LoadSprite(const std::string& path)
{
    SpriteFile& file = FindSprite(path);
    if (file.exists && !std::exchange(file.isLoaded, true))
        file.svg = Svg::Open(Resources::FileOf(path + ".svg"));
    return file.svg.get();
}

struct Raster {
    std::unique_ptr<const Texture> texture;
    int paintedFrame = 0;

    size_t Bytes() const { return size_t(texture->Width()) * texture->Height() * 4; }
};

std::map<std::tuple<const Svg*, int, int>, Raster>& AllRasters()
{
    // Never destroyed: the textures would outlive the graphics context.
    static auto& rasters = *new std::map<std::tuple<const Svg*, int, int>, Raster>;
    return rasters;
}

/// The picture at that size, made if need be. Painting with it keeps it from being spare.
const Texture& Rasterised(const Svg& svg, Vec2 pixels)
{
    const glm::ivec2 size(glm::clamp(glm::round(pixels), 1.0f, largestRaster));
    Raster& raster = AllRasters()[{&svg, size.x, size.y}];
    if (!raster.texture) {
        gl::StartQueuedDrawing();
        raster.texture = std::make_unique<Texture>(size.x, size.y, svg.Rasterise(size.x, size.y));
    }
    raster.paintedFrame = Time::FrameCount();
    return *raster.texture;
}

Box FitInside(const Box& bounds, Vec2 shape)
{
    const Vec2 scales = bounds.Size() / shape;
    const Vec2 half = shape * std::min(scales.x, scales.y) / 2.0f;
    return {bounds.Center() - half, bounds.Center() + half};
}

} // namespace

/// Paints parts of one picture. Parts are given in shares of the picture, from its lower left corner.
class Image::Brush {
public:
    Painter& painter;
    const Placement& placement;
    Color color;
    Blend blend;
    FadeDirection fadeTowards = FadeDirection::None;
    const Texture* picture = nullptr;

    /// Stretches `part` over `box`, and paints what lies within `shown`.
    void Patch(const Box& box, const Box& part, const Box& shown)
    {
        const Box visible = box.Intersection(shown);
        if (visible.IsEmpty())
            return;
        std::array<PaintVertex, 4> corners;
        std::ranges::transform(visible.Corners(), corners.begin(),
                               [&](Vec2 corner) { return At(corner, part.At((corner - box.min) / box.Size())); });
        painter.Quad(picture, corners, blend);
    }

    void NinePatch(const Box& box, float border, Vec2 borderShare, const Box& shown)
    {
        const std::array<Vec2, 4> cuts{box.min, box.min + border, box.max - border, box.max};
        const std::array<Vec2, 4> shares{Vec2(0), borderShare, 1.0f - borderShare, Vec2(1)};
        for (size_t row = 0; row < 3; ++row) {
            for (size_t column = 0; column < 3; ++column) {
                const auto cell = [&](const std::array<Vec2, 4>& lines) {
                    return Box{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
                };
                Patch(cell(cuts), cell(shares), shown);
            }
        }
    }

    /// The picture from twelve o'clock round to `turns`, in eighths so that the box's corners are reached.
    void Sweep(const Box& box, float turns)
    {
        const auto rim = [&](float turn) {
            const Vec2 direction(std::sin(turn * 2 * pi), std::cos(turn * 2 * pi));
            const Vec2 share = 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
            return At(box.At(share), share);
        };
        for (float from = 0; from < turns; from += 0.125f) {
            const std::array triangle{At(box.Center(), Vec2(0.5f)), rim(from), rim(std::min(from + 0.125f, turns))};
            painter.Triangles(picture, triangle, blend);
        }
    }

private:
    /// Upright pictures land on whole pixels, which keeps thin edges sharp.
    PaintVertex At(Vec2 local, Vec2 share) const
    {
        const Vec2 pixel = placement.ToPixels(local);
        const bool isUpright = std::abs(placement.toPixels[0].y) < 1e-4f;
        // The offset keeps edges that fall on half a pixel from rounding either way.
        return Vertex(isUpright ? glm::round(pixel + 0.01f) : pixel, {share.x, 1 - share.y},
                      color.WithAlpha(color.a * Unfaded(share)));
    }

    /// How much of the colour's alpha is left at a share of the picture, from its lower left corner.
    float Unfaded(Vec2 share) const
    {
        switch (fadeTowards) {
        case FadeDirection::None: break;
        case FadeDirection::Right: return 1 - share.x;
        case FadeDirection::Left: return share.x;
        case FadeDirection::Up: return 1 - share.y;
        case FadeDirection::Down: return share.y;
        }
        return 1;
    }
};

REGISTER_COMPONENT(Image);

void Image::Awake()
{
    if (!sprite.empty())
        FindSprite(sprite);
}

void Image::SetSprite(std::string_view path)
{
    if (sprite == path)
        return;
    sprite = path;
    if (!sprite.empty())
        FindSprite(sprite);
}

Box Image::FilledPart(const Box& bounds) const
{
    switch (fillTowards) {
    case FillDirection::Right: return {bounds.min, bounds.At({fill, 1})};
    case FillDirection::Left: return {bounds.At({1 - fill, 0}), bounds.max};
    case FillDirection::Up: return {bounds.min, bounds.At({1, fill})};
    case FillDirection::Down: return {bounds.At({0, 1 - fill}), bounds.max};
    case FillDirection::Clockwise: break;
    }
    return bounds;
}

void Image::LetGoOfSpareRasters()
{
    const auto isSpare = [now = Time::FrameCount()](const auto& entry) {
        return now - entry.second.paintedFrame > restFrames;
    };
    size_t spareBytes = 0;
    for (const auto& entry : AllRasters()) {
        if (isSpare(entry))
            spareBytes += entry.second.Bytes();
    }
    if (spareBytes > spareRasterBytes)
        std::erase_if(AllRasters(), isSpare);
}

size_t Image::RasterBytes()
{
    size_t bytes = 0;
    for (const auto& entry : AllRasters())
        bytes += entry.second.Bytes();
    return bytes;
}

void Image::Paint(Painter& painter, const Placement& placement)
{
    const Box bounds = Rect::BoundsOf(Owner());
    Brush brush{painter, placement, GetColor() * placement.tint, additive ? Blend::Additive : Blend::Alpha,
                fadeTowards};
    if (brush.color.a <= 0 || bounds.IsEmpty() || placement.ToPixels(bounds).Intersection(placement.clip).IsEmpty())
        return;
    if (sprite.empty()) {
        PaintWhole(brush, bounds);
    } else {
        PaintSprite(brush, bounds, placement.PixelsPerUnit());
    }
}

void Image::PaintWhole(Brush& brush, const Box& bounds) const
{
    if (fillTowards == FillDirection::Clockwise && fill < 1)
        brush.Sweep(bounds, fill);
    else
        brush.Patch(bounds, wholePicture, FilledPart(bounds));
}

void Image::PaintSprite(Brush& brush, Box bounds, Vec2 pixelsPerUnit)
{
    const Svg* svg = LoadSprite(sprite);
    if (!svg)
        return;
    const bool isSliced = slice > 0;
    if (keepAspect && !isSliced)
        bounds = FitInside(bounds, svg->Size());
    resolution.Follow((isSliced ? svg->Size() : bounds.Size()) * pixelsPerUnit);
    brush.picture = &Rasterised(*svg, resolution.Value());
    if (!isSliced)
        return PaintWhole(brush, bounds);

    // A border of whole pixels maps one to one onto the screen.
    const float borderPixels = std::max(1.0f, std::round(slice * pixelsPerUnit.y));
    const float border = std::min({borderPixels / pixelsPerUnit.y, bounds.Size().x / 2, bounds.Size().y / 2});
    const Vec2 share = borderPixels / glm::max(glm::round(svg->Size() * pixelsPerUnit.y), 1.0f);
    brush.NinePatch(bounds, border, glm::min(share, 0.5f), FilledPart(bounds));
}

} // namespace engine
