#include "engine/render/Frame.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/Overlay.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WarmUp.h"
#include "engine/render/gl/Filters.h"
#include "engine/render/gl/State.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace engine {
namespace {

constexpr Vec4 black(0, 0, 0, 1);

/// Where a camera draws before its picture is stretched or given its glow.
gl::Surface& Workspace()
{
    // Never freed: the context is gone by the time statics are destroyed.
    static auto& surface = *new gl::Surface(gl::Surface::Kind::WithDepth);
    return surface;
}

/// Where a camera draws its underlay's world, and how that camera sees it there.
struct Underlay {
    /// In pixels of the target.
    gl::Target area;
    /// The underlay camera's view of the area, which may be a little less or more than its whole view, so that the
    /// area has whole pixels.
    View view;
};

/// Whether a live camera draws this one's layers beneath its own, so that it draws nothing by itself.
bool IsUnderlay(const Camera& camera)
{
    return std::ranges::any_of(Camera::Live(),
                               [&](const Camera* other) { return other->clears && other->underlay.Get() == &camera; });
}

/// Where the camera sees what its underlay shows, if anywhere.
std::optional<Underlay> UnderlayOf(const Camera& camera, const View& view, glm::ivec2 screenSize,
                                   const gl::Target& target)
{
    const Camera& underlay = *camera.underlay;
    if (!underlay.IsLive())
        return std::nullopt;
    const View whole = underlay.ViewFor(screenSize);
    // The underlay's corners, in pixels of the target from its bottom left.
    const glm::mat4 underlayToWorld = glm::inverse(whole.worldToClip);
    const auto corner = [&](float clip) {
        const glm::vec3 world(underlayToWorld * glm::vec4(clip, clip, 0.0f, 1.0f));
        return (glm::vec2(view.ToClip(world)) * 0.5f + 0.5f) * glm::vec2(target.size);
    };
    // Its edges where a rasteriser would put a model's over the same place, on a grid of a 256th of a pixel. It covers
    // the pixels whose centres lie between them, and an edge through a pixel's centre covers it on the left and bottom
    // only.
    constexpr float subpixels = 256.0f;
    const glm::vec2 low = glm::round(corner(-1.0f) * subpixels) / subpixels;
    const glm::vec2 high = glm::round(corner(1.0f) * subpixels) / subpixels;
    const auto pixel = [&](glm::vec2 edge) {
        return glm::clamp(glm::ivec2(glm::ceil(edge - 0.5f)), glm::ivec2(0), target.size);
    };
    const glm::ivec2 first = pixel(low);
    const glm::ivec2 last = pixel(high);
    if (glm::any(glm::lessThanEqual(last, first)))
        return std::nullopt;
    gl::Target area = target;
    area.origin += first;
    area.size = last - first;
    area.isWhole = target.isWhole && area.size == target.size;
    // The area's edges as shares of the underlay's view, then in the world.
    const glm::vec2 span = high - low;
    const glm::vec2 from = (glm::vec2(first) - low) / span;
    const glm::vec2 to = (glm::vec2(last) - low) / span;
    const glm::vec3 lowCorner(underlayToWorld * glm::vec4(-1.0f, -1.0f, 0.0f, 1.0f));
    const glm::vec2 worldLow(lowCorner.x, lowCorner.z);
    return Underlay{area, View(Mat4(1), worldLow + from * whole.size, worldLow + to * whole.size)};
}

/// Draws the underlay camera's world where this camera sees what that one shows, as that camera would draw it, with
/// nothing of it glowing. Leaves the depth for the world above to clear.
void DrawUnderlay(const Camera& camera, const Underlay& underlay, const Lighting& lighting)
{
    const Camera& source = *camera.underlay;
    DrawList& list = DrawList::Begin(underlay.view, underlay.area);
    list.ClearFirst(ToVec4(source.backgroundColor.WithAlpha(0)));
    list.MayLayGround();
    list.LeaveOutGlow();
    Drawable::DrawAll(list, source.layers, source.crowdLayer, source.crowd);
    list.Draw(lighting);
    const Color tint = camera.underlayColor * camera.underlayTint;
    if (tint.r < 1 || tint.g < 1 || tint.b < 1)
        gl::Filters::Shared().Tint(underlay.area, {tint.r, tint.g, tint.b});
    // A software renderer starts on what it has been given only when told to, or once another target is bound: told
    // now, its threads draw the underlay while this thread gathers the world above it. A tiled graphics card would end
    // its pass and store the picture.
    if (gl::IsSoftwareRenderer())
        glFlush();
}

/// Clears the target for a camera that clears, and draws its underlay. Whether the depth is left to clear.
bool StartPicture(const Camera& camera, const View& view, glm::ivec2 screenSize, const gl::Target& target,
                  const Lighting& lighting)
{
    const std::optional<Underlay> underlay =
        camera.underlay ? UnderlayOf(camera, view, screenSize, target) : std::nullopt;
    if (!underlay || underlay->area.size != target.size)
        target.Clear(ToVec4(camera.backgroundColor.WithAlpha(0)));
    if (!underlay)
        return false;
    DrawUnderlay(camera, *underlay, lighting);
    return true;
}

/// Gives the one draw list, as the camera's world left it, until the list is next begun.
const DrawList& DrawWorld(const Camera& camera, const View& view, glm::ivec2 screenSize, const gl::Target& target,
                          const Lighting& lighting)
{
    const bool isDepthLeft = camera.clears && StartPicture(camera, view, screenSize, target, lighting);
    DrawList& list = DrawList::Begin(view, target);
    list.MayLayGround();
    // Nothing reads the alpha of a render texture as glow.
    if (camera.target)
        list.LeaveOutGlow();
    Drawable::DrawAll(list, camera.layers, camera.crowdLayer, camera.crowd);
    if (isDepthLeft || (!camera.clears && !list.IsEmpty()))
        target.ClearDepth();
    list.Draw(lighting);
    return list;
}

void DrawCamera(const Camera& camera, const gl::Target& screen, const Lighting& lighting)
{
    const View view = camera.ViewFor(screen.size);
    const float resolution = camera.clears ? Clamp01(camera.resolution) : 1;
    const glm::ivec2 size =
        glm::max(glm::ivec2(glm::round(view.size / view.size.y * float(screen.size.y) * resolution)), 1);
    auto* texture = dynamic_cast<RenderTexture*>(camera.target.get());
    const gl::Target target = texture ? texture->Prepare(size) : screen;

    const Glow* glow = camera.Owner().Get<Glow>();
    if (glow && glow->IsLive() && camera.clears) {
        const DrawList& list = DrawWorld(camera, view, screen.size, Workspace().Prepare(size), lighting);
        gl::Filters::Shared().StretchWithGlow(Workspace(), target, view.size, glow->intensity,
                                              glow->quality == Glow::Quality::High, list.Glowing());
    } else if (size != target.size) {
        DrawWorld(camera, view, screen.size, Workspace().Prepare(size), lighting);
        gl::Filters::Shared().Stretch(Workspace(), target);
    } else {
        DrawWorld(camera, view, screen.size, target, lighting);
    }
}

/// A camera's or an overlay's turn at the screen.
struct Pass {
    int order;
    /// Cameras are gathered first, oldest first, and then overlays, oldest first: ties go in that order.
    size_t gathered;
    const Camera* camera = nullptr;
    Overlay* overlay = nullptr;
};

/// Lowest order first; a camera goes before an overlay of its order. The list is kept from frame to frame.
std::span<const Pass> ScreenPasses()
{
    static std::vector<Pass> passes;
    passes.clear();
    for (const Camera* camera : Camera::Live()) {
        if (!IsUnderlay(*camera))
            passes.push_back({camera->order, passes.size(), camera});
    }
    for (Overlay* overlay : Overlay::All())
        passes.push_back({overlay->DrawOrder(), passes.size(), nullptr, overlay});
    std::ranges::sort(passes, {}, [](const Pass& pass) { return std::pair(pass.order, pass.gathered); });
    return passes;
}

/// Whether the screen must be cleared before its passes. A software renderer writes every pixel that it clears, so it
/// is spared that where the first pass is a camera that paints its background over all of the screen. A graphics card
/// clears at next to no cost, and a tiled one would read the last picture back in if it were not told to clear.
bool NeedsClearing(std::span<const Pass> passes)
{
    if (!gl::IsSoftwareRenderer() || passes.empty() || !passes.front().camera)
        return true;
    const Camera& first = *passes.front().camera;
    return !first.clears || dynamic_cast<RenderTexture*>(first.target.get()) != nullptr;
}

void DrawScreen(const gl::Target& screen, std::span<const Pass> passes)
{
    const Lighting lighting = Light::Combined();
    for (const Pass& pass : passes) {
        if (pass.camera) {
            DrawCamera(*pass.camera, screen, lighting);
        } else {
            Painter painter(screen, lighting);
            pass.overlay->Paint(painter);
        }
    }
}

} // namespace

void DrawFrame(const FrameViewport& viewport)
{
    // The first picture is not kept waiting: neither by the warm-up, which links the programs that it does not draw
    // with, nor by the compiling of the canvas's copy onto the screen, nor by the readying of a halo. A screen that
    // fades in from nothing shows it in the second frame.
    constexpr int unhurriedFrames = 2;
    static int framesDrawn = 0;
    const gl::Target screen{0, viewport.origin, glm::max(viewport.size, 1)};
    const bool isUnhurried = framesDrawn >= unhurriedFrames;
    gl::Hurry(!isUnhurried);
    if (isUnhurried)
        WarmUp::Continue(screen);
    else
        ++framesDrawn;

    Texture::FitPicturesTo(viewport.size.y);
    const std::span<const Pass> passes = ScreenPasses();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Bars beside the viewport are blacked out with it.
    if (NeedsClearing(passes) || viewport.size != viewport.windowSize) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(black.r, black.g, black.b, black.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    DrawScreen(screen, passes);
    gl::Hurry(false);
}

Snapshot CaptureFrame(glm::ivec2 size)
{
    Texture::FitPicturesTo(size.y);
    static auto& surface = *new gl::Surface(gl::Surface::Kind::WithDepth);
    const gl::Target target = surface.Prepare(size);
    const std::span<const Pass> passes = ScreenPasses();
    if (NeedsClearing(passes))
        target.Clear(black);
    DrawScreen(target, passes);

    std::vector<uint8_t> pixels(size_t(target.size.x) * target.size.y * 4);
    target.Bind();
    // Read in the picture's own order of channels where the driver offers it, since any other has it convert them.
    GLint format = GL_RGBA;
    GLint type = 0;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
    const bool isReversed = format == GL_BGRA_EXT && type == GL_UNSIGNED_BYTE;
    glReadPixels(0, 0, target.size.x, target.size.y, isReversed ? GL_BGRA_EXT : GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The rows come bottom first, and the alpha holds what glows: one pass turns the picture upright and opaque, with
    // red and blue in their places.
    constexpr auto opaque = std::bit_cast<uint32_t>(std::array<uint8_t, 4>{0, 0, 0, UINT8_MAX});
    constexpr auto green = std::bit_cast<uint32_t>(std::array<uint8_t, 4>{0, UINT8_MAX, 0, 0});
    const auto opaqueAt = [isReversed](const uint8_t* at) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, at, sizeof pixel);
        if (isReversed)
            pixel = (pixel & green) | std::rotl(pixel & ~green & ~opaque, 16);
        return pixel | opaque;
    };
    const size_t rowBytes = size_t(target.size.x) * 4;
    for (uint8_t *top = pixels.data(), *bottom = top + (target.size.y - 1) * rowBytes; top <= bottom;
         top += rowBytes, bottom -= rowBytes) {
        for (size_t byte = 0; byte < rowBytes; byte += sizeof opaque) {
            const uint32_t upper = opaqueAt(top + byte);
            const uint32_t lower = opaqueAt(bottom + byte);
            std::memcpy(top + byte, &lower, sizeof lower);
            std::memcpy(bottom + byte, &upper, sizeof upper);
        }
    }
    return {target.size, std::move(pixels)};
}

} // namespace engine
