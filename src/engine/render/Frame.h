#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// A part of the window, in pixels from its bottom left.
struct FrameViewport {
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
    /// The size of the whole window, of which this is a part.
    glm::ivec2 windowSize{0};
};

/// Opaque RGBA bytes, top row first.
struct Snapshot {
    glm::ivec2 size{0};
    std::vector<uint8_t> pixels;

    /// False when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
};

// These need a current OpenGL ES 3.0 context, the same one for the life of the process, whose default framebuffer
// has a 24-bit depth buffer. Nothing else in the engine needs a context.

/// Draws every camera and overlay into the viewport of the default framebuffer, and blacks out the rest of it.
void DrawFrame(const FrameViewport& viewport);

/// Draws a frame off screen and reads it back. The context needs no surface for this.
Snapshot CaptureFrame(glm::ivec2 size);

} // namespace engine
