#pragma once

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <optional>

namespace engine::gl {

/// A rectangle of a framebuffer that can be drawn into.
struct Target {
    GLuint framebuffer = 0;
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
    /// The rectangle is all of its framebuffer, so clearing it need not be confined to it.
    bool isWhole = false;
    /// The framebuffer has no depth buffer: a software renderer copies and stretches pictures onto such a target by a
    /// quicker path. The screen has one.
    bool isColorOnly = false;
    /// For a framebuffer with depth, another one on the same picture without it, if there is one.
    GLuint colorOnlyFramebuffer = 0;

    /// The same rectangle of the picture without the depth, where there is a binding for it.
    std::optional<Target> ColorOnly() const;
    /// Also confines clearing to the rectangle.
    void Bind() const;
    /// Colour and depth.
    void Clear(const glm::vec4& color) const;
    void ClearDepth() const;

private:
    void Clear(GLbitfield buffers) const;
};

/// An off-screen picture that can be drawn into and then sampled. Those with depth share one depth buffer, so their
/// depth lasts only until another is drawn into.
class Surface {
public:
    enum class Kind { ColorOnly, WithDepth };

    explicit Surface(Kind kind = Kind::ColorOnly) : kind(kind) {}
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    /// The whole surface at the given size, at least one pixel each way. A change of size loses the picture.
    Target Prepare(glm::ivec2 wantedSize);
    void BindTexture() const { glBindTexture(GL_TEXTURE_2D, texture); }
    /// The picture as a target without the depth, which a software renderer draws onto by its quicker path.
    Target ColorOnly() const { return {colorFramebuffer ? colorFramebuffer : framebuffer, {0, 0}, size, true, true}; }
    glm::ivec2 Size() const { return size; }

private:
    void Release();

    Kind kind;
    glm::ivec2 size{0};
    GLuint framebuffer = 0;
    GLuint texture = 0;
    /// The same picture without the depth, for a surface with depth.
    GLuint colorFramebuffer = 0;
};

} // namespace engine::gl
