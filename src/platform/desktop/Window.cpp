/*
 * Opens the window with its OpenGL ES context and converts between the window's coordinates and
 * those of the picture. The constructor starts video, sets the context's attributes and then
 * creates window and context, in an order that SDL requires. Viewport centres a picture no wider
 * than 9:16 in the drawable area, and the pixel conversions subtract its origin, so input and
 * drawing agree on where the picture lies.
 */
#include "platform/desktop/Window.h"

#include "engine/render/gl/State.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr float widestAspect = 9.0f / 16.0f;
constexpr int preferredHeight = 960;
/// Leaves room for the title bar on a display too low for the preferred height.
constexpr float maxShareOfDisplay = 0.92f;
constexpr float assumedDpi = 96;

int WidthFor(int height)
{
    // Rounds up, so a height of 706 gives 398 rather than 397.125. Viewport uses the same
    // function, so a window of exactly this width gets no side bars.
    return int(std::ceil(float(height) * widestAspect));
}

int StartingHeight()
{
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0)
        return preferredHeight;
    // A usable height of 1080 allows 993, so 960 is taken; one of 768 gives 706.
    return std::min(preferredHeight, int(float(bounds.h) * maxShareOfDisplay));
}

/// With no display, SDL may fall back on a driver that shows nothing.
bool StartVideo()
{
    // Without a driver EGL reports an error, where GLX ends the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment is accepted even if it shows nothing, since it was asked
    // for.
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

} // namespace

Window::Window(const char* title)
{
    if (!StartVideo())
        throw std::runtime_error("there is no display to open a window on");

    gl::LimitRendererThreads();
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const int height = StartingHeight();
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height), height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A window that failed to open leaves the context null too, so one check covers both failures.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        throw std::runtime_error(fmt::format("this display does not offer OpenGL ES 3.0 ({})", SDL_GetError()));
    SDL_GL_SetSwapInterval(1);
}

Window::~Window()
{
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

FrameViewport Window::Viewport() const
{
    const glm::ivec2 whole = SizeInPixels();
    // A window of 1920 by 1080 gets a picture 608 wide that starts at (1920 - 608) / 2 = 656. A
    // window narrower than 9:16 is filled completely.
    const int width = std::min(whole.x, WidthFor(whole.y));
    return {.origin = {(whole.x - width) / 2, 0}, .size = {width, whole.y}, .windowSize = whole};
}

float Window::Dpi() const
{
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, nullptr, &dpi);
    // The value is still 0 if SDL cannot tell the density.
    return dpi > 0 ? dpi : assumedDpi;
}

glm::vec2 Window::PixelAtPoint(glm::vec2 point) const
{
    // Window units and pixels differ on a high-density display, but the fraction of the window is
    // the same in both.
    return PixelAtFraction(point / glm::vec2(SizeInPoints()));
}

glm::vec2 Window::PixelAtFraction(glm::vec2 fraction) const
{
    // The fraction runs down from the top and the pixels up from the bottom. In that 1920 by 1080
    // window the middle becomes (960 - 656, 540) = (304, 540), the middle of the picture; a point
    // in the left bar has a negative x.
    return glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(SizeInPixels()) - glm::vec2(Viewport().origin);
}

void Window::Swap()
{
    SDL_GL_SwapWindow(window);
}

void Window::Raise()
{
    SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
}

glm::ivec2 Window::SizeInPixels() const
{
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

glm::ivec2 Window::SizeInPoints() const
{
    glm::ivec2 size{0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    // At least 1 each way, because PixelAtPoint divides by this size.
    return glm::max(size, 1);
}

} // namespace engine
