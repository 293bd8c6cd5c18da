#pragma once

#include "engine/render/Frame.h"

struct SDL_Window;

namespace engine {

/// The game's window and its OpenGL ES context. The picture fills it, but for side bars when it is wider than 9:16.
class Window {
public:
    /// Throws, with a message fit for the player, when there is no display or no OpenGL ES 3.0.
    explicit Window(const char* title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    FrameViewport Viewport() const;
    float Dpi() const;

    /// The screen pixel under a point of the window, which is measured from its top left in the system's units.
    glm::vec2 PixelAtPoint(glm::vec2 point) const;
    /// The same for a point given as a fraction of the window's size.
    glm::vec2 PixelAtFraction(glm::vec2 fraction) const;

    void Swap();
    void Raise();

private:
    glm::ivec2 SizeInPixels() const;
    glm::ivec2 SizeInPoints() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace engine
