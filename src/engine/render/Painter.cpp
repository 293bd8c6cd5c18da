/*
 * Paints flat shapes through a shared batch, which holds them back until it is flushed. Painter
 * flushes it before the clip changes, before objects are drawn by their own list, and when it is
 * destroyed, so that shapes land in the order of the calls and under the clip they were painted
 * with.
 */
#include "engine/render/Painter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace engine {

Painter::Painter(const gl::Target& screen, const Lighting& lighting) : screen(screen), lighting(lighting)
{
    screen.Bind();
}

Painter::~Painter()
{
    gl::QuadBatch::Shared().Flush();
}

glm::ivec2 Painter::ScreenSize() const
{
    return screen.size;
}

void Painter::Quad(const Texture* texture, const std::array<PaintVertex, 4>& corners, Blend blend)
{
    // Takes pixels to the range -1 to 1: on a screen 800 wide, 600 becomes 0.5.
    const Vec2 pixel = 2.0f / Vec2(screen.size);
    std::array<FlatVertex, 4> quad;
    std::ranges::transform(corners, quad.begin(), [&](const PaintVertex& corner) {
        return FlatVertex{{corner.position * pixel - 1.0f, 0}, corner.uv, Premultiplied(corner.color)};
    });
    gl::QuadBatch::Shared().Add({texture, blend}, quad);
}

void Painter::Triangles(const Texture* texture, std::span<const PaintVertex> vertices, Blend blend)
{
    // A triangle goes in as a quad whose last corner is repeated, so its other half has no area.
    // One or two vertices left over at the end are ignored.
    for (size_t last = 2; last < vertices.size(); last += 3)
        Quad(texture, {vertices[last - 2], vertices[last - 1], vertices[last], vertices[last]}, blend);
}

void Painter::Picture(const Texture* texture, const PixelRect& rect, const glm::vec4& color)
{
    // Pixels count upwards but a texture's v counts downwards, so the top edge gets 0.
    Quad(texture, {{{{rect.min.x, rect.max.y}, {0, 0}, color},
                    {rect.max, {1, 0}, color},
                    {{rect.max.x, rect.min.y}, {1, 1}, color},
                    {rect.min, {0, 1}, color}}});
}

void Painter::SetClip(const std::optional<PixelRect>& rect)
{
    // Setting the same clip again costs no flush.
    if (rect == clip)
        return;
    gl::QuadBatch::Shared().Flush();
    clip = rect;

    const Vec2 size = screen.size;
    const PixelRect wanted = rect.value_or(PixelRect{{0, 0}, size});
    const glm::ivec2 min = glm::round(glm::clamp(wanted.min, Vec2(0), size));
    // Clamped from `min` up, so the size cannot be negative: on that same screen, 900 to 1000
    // becomes 800 to 800, which is empty.
    const glm::ivec2 max = glm::round(glm::clamp(wanted.max, Vec2(min), size));
    glScissor(screen.origin.x + min.x, screen.origin.y + min.y, max.x - min.x, max.y - min.y);
}

void Painter::Objects(Object& root, const glm::mat4& worldToPixels, float opacity)
{
    gl::QuadBatch::Shared().Flush();
    DrawList& list = DrawList::Begin(View(worldToPixels, Vec2(0), screen.size), screen, opacity);
    const auto& magnified = Magnifier::Gather();
    root.ForEachInChildren<Drawable>([&](Drawable& drawable) {
        if (drawable.IsLive())
            Drawable::DrawMagnified(list, drawable, magnified);
    });
    if (list.IsEmpty())
        return;

    // Depth left by earlier drawing would otherwise hide parts of these objects.
    gl::ClearDepth();
    Lighting shadowless = lighting;
    shadowless.hasShadows = false;
    list.Draw(shadowless);
}

} // namespace engine
