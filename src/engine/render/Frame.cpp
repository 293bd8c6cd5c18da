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

#include <GLES2/gl2ext.h>

#include <bit>
#include <cstring>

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

void DrawWorld(const Camera& camera, const View& view, const gl::Target& target, const Lighting& lighting)
{
    DrawList& list = DrawList::Begin(view, target);
    Drawable::DrawAll(list, camera.layers, camera.crowdLayer, camera.crowd);
    if (camera.clears) {
        target.Clear(ToVec4(camera.backgroundColor.WithAlpha(0)));
    } else if (!list.IsEmpty()) {
        target.ClearDepth();
    }
    list.Draw(lighting);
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
        DrawWorld(camera, view, Workspace().Prepare(size), lighting);
        gl::Filters::Shared().StretchWithGlow(Workspace(), target, view.size, glow->intensity,
                                              glow->quality == Glow::Quality::High);
    } else if (size != target.size) {
        DrawWorld(camera, view, Workspace().Prepare(size), lighting);
        gl::Filters::Shared().Stretch(Workspace(), target);
    } else {
        DrawWorld(camera, view, target, lighting);
    }
}

void DrawScreen(const gl::Target& screen)
{
    const Lighting lighting = Light::Combined();
    std::multimap<int, std::function<void()>> passes;
    for (const Camera* camera : Camera::Live())
        passes.emplace(camera->order, [&, camera] { DrawCamera(*camera, screen, lighting); });
    for (Overlay* overlay : Overlay::All()) {
        passes.emplace(overlay->DrawOrder(), [&, overlay] {
            Painter painter(screen, lighting);
            overlay->Paint(painter);
        });
    }
    for (const auto& [order, pass] : passes)
        pass();
}

} // namespace

void DrawFrame(const FrameViewport& viewport)
{
    // The first picture is not kept waiting. A screen that fades in from nothing shows it in the second frame.
    constexpr int unhurriedFrames = 2;
    static int framesDrawn = 0;
    const gl::Target screen{0, viewport.origin, glm::max(viewport.size, 1)};
    if (framesDrawn >= unhurriedFrames)
        WarmUp::Continue(screen);
    else
        ++framesDrawn;

    Texture::FitPicturesTo(viewport.size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(black.r, black.g, black.b, black.a);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawScreen(screen);
}

Snapshot CaptureFrame(glm::ivec2 size)
{
    Texture::FitPicturesTo(size.y);
    static auto& surface = *new gl::Surface(gl::Surface::Kind::WithDepth);
    const gl::Target target = surface.Prepare(size);
    target.Clear(black);
    DrawScreen(target);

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
