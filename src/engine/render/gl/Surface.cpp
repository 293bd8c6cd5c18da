#include "engine/render/gl/Surface.h"

#include "engine/render/gl/State.h"

#include <GLES2/gl2ext.h>

#include <string_view>

namespace engine::gl {
namespace {

/// A software renderer copies pictures by its quicker path only from and onto textures in its windows' order of
/// channels, where the driver can draw into such a texture.
bool KeepsWindowOrder()
{
    static const bool isDrawable = [] {
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        if (!IsSoftwareRenderer() || !extensions ||
            std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") == std::string_view::npos)
            return false;
        // Tried on a pixel of its own, leaving bound what was.
        GLint boundFramebuffer = 0;
        GLint boundTexture = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
        const GLuint texture = NewTexture();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, 1, 1, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(boundFramebuffer));
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, GLuint(boundTexture));
        return isComplete;
    }();
    return isDrawable;
}

/// One depth buffer serves every surface that needs one, as large as the largest: surfaces are drawn one after
/// another, and each clears its depth before drawing. Never freed: the context is gone by the time statics are.
GLuint SharedDepth(glm::ivec2 size)
{
    static GLuint depth = 0;
    static glm::ivec2 stored{0};
    if (!depth)
        glGenRenderbuffers(1, &depth);
    if (glm::any(glm::greaterThan(size, stored))) {
        // Surfaces made before keep the buffer; it takes the new size for them too.
        stored = glm::max(stored, size);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, stored.x, stored.y);
    }
    return depth;
}

} // namespace

std::optional<Target> Target::ColorOnly() const
{
    if (isColorOnly)
        return *this;
    if (!colorOnlyFramebuffer)
        return std::nullopt;
    Target picture = *this;
    picture.framebuffer = colorOnlyFramebuffer;
    picture.isColorOnly = true;
    picture.colorOnlyFramebuffer = 0;
    return picture;
}

void Target::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(origin.x, origin.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, size.x, size.y);
}

void Target::Clear(const glm::vec4& color) const
{
    glClearColor(color.r, color.g, color.b, color.a);
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Target::ClearDepth() const
{
    Clear(GL_DEPTH_BUFFER_BIT);
}

void Target::Clear(GLbitfield buffers) const
{
    Bind();
    glDepthMask(GL_TRUE);
    // A scissor that leaves out part of any attached buffer, such as the shared depth buffer when it is larger than
    // this surface, makes a renderer draw the clear as a rectangle of fragments. Without the scissor the framebuffer is
    // only as large as its smallest buffer, so the clear reaches no farther than the rectangle.
    if (isWhole)
        glDisable(GL_SCISSOR_TEST);
    glClear(buffers);
    glEnable(GL_SCISSOR_TEST);
}

Surface::~Surface()
{
    Release();
}

Target Surface::Prepare(glm::ivec2 wantedSize)
{
    wantedSize = glm::max(wantedSize, 1);
    if (wantedSize != size) {
        Release();
        size = wantedSize;
        texture = NewTexture();
        if (KeepsWindowOrder())
            glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
        else
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        if (kind == Kind::WithDepth) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, SharedDepth(size));
            glGenFramebuffers(1, &colorFramebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, colorFramebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        }
    }
    return {framebuffer, {0, 0}, size, true, kind == Kind::ColorOnly, colorFramebuffer};
}

void Surface::Release()
{
    if (!framebuffer)
        return;
    glDeleteFramebuffers(1, &framebuffer);
    if (colorFramebuffer)
        glDeleteFramebuffers(1, &colorFramebuffer);
    colorFramebuffer = 0;
    glDeleteTextures(1, &texture);
}

} // namespace engine::gl
