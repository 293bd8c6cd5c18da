#pragma once

#include "engine/render/Blend.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>

namespace engine::gl {

/// A camera's picture is opaque, so its alpha channel is free to say how much each pixel glows: a shape leaves
/// `glow` times its own alpha there.
void SetBlend(Blend blend, float glow);

enum class Depth { Ignore, Test, TestAndWrite };
void SetDepth(Depth depth);
void ClearDepth();

/// Feeds a shader input from the numbers at `offset` in each element of the bound array buffer. Integers are read as
/// shares of their largest value, or else as they are.
void SetAttribute(GLuint location, int count, size_t stride, size_t offset, GLenum type = GL_FLOAT,
                  bool asShares = true);

/// Fills the buffer bound to `binding`.
template <class Elements>
void Upload(GLenum binding, const Elements& elements, GLenum usage)
{
    glBufferData(binding, std::ssize(std::as_bytes(std::span(elements))), elements.data(), usage);
}

/// A software renderer rasterises on as many threads as the machine has cores. The same work costs more processor time
/// the more cores it is spread over at once, and a frame waits mostly on its passes one after another: three threads
/// draw an ordinary battle's frame well within the frame's time, and the busiest backdrop's within it, for less
/// processor time than four; two let the busiest backdrop's frames run late. Call before the context is made; a number
/// that the environment already gives stands.
void LimitRendererThreads();

/// Readying a picture runs code that a drawn frame does not: the vector picture library, and a software renderer's
/// code generator for the shaders, whose machine code takes tens of megabytes once it has run. This hands those pages
/// back to the system, which reads them in again from the library when they are next needed.
void ReleaseReadyingCode();
/// How much of the process's memory is pages of files, code among them, that the system could read in again: the
/// readying code's pages are counted here once they are back. Zero where the system does not say.
size_t ResidentFileBytes();

/// Whether the frame is one whose picture must not wait for work that only readies the renderer for later frames, such
/// as a window's first: on a software renderer its passes are drawn straight on the screen, not on a canvas copied
/// over; a halo is not readied where nothing glows (see `Filters`); and the renderer is set drawing before slow work
/// (see `StartQueuedDrawing`). A frame is hurried only while it is drawn.
void Hurry(bool hurried);
bool IsHurried();
/// Before slow work of this thread's own in the middle of a hurried frame, such as making a model or a picture the
/// first time it is drawn: a software renderer starts on what it has been given only when told to, or when it must,
/// and told now, its threads draw meanwhile, where otherwise the picture would wait for both in turn. In other frames
/// it is left alone, since each start costs its threads a store and a load of the whole target.
void StartQueuedDrawing();

/// Whether a software renderer draws the pictures, on the processor. It has quicker paths of its own for the plainest
/// passes, copies of pictures sampled at full precision and kept in the order of channels of its windows, onto a target
/// of colour alone: worth a pass more. A graphics card is better served by fewer passes and lower precision.
bool IsSoftwareRenderer();

GLuint NewBuffer();
GLuint NewVertexArray();
/// A smoothly filtered texture with clamped edges and no storage yet. It is left bound.
GLuint NewTexture();

} // namespace engine::gl
