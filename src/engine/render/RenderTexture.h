#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Surface.h"

namespace engine {

/// What a camera has drawn, as a texture. It has no file: the camera's `target` and a material's `texture` meet by
/// naming the same path, such as "Cameras/Far". Its size follows the screen and the camera's `resolution`.
class RenderTexture : public Texture {
public:
    static constexpr std::string_view folder = "Cameras/";

    RenderTexture() : Texture(1, 1) {}

    gl::Target Prepare(glm::ivec2 size)
    {
        const gl::Target target = surface.Prepare(size);
        // The alpha channel holds glow, not opacity.
        surface.BindTexture();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
        return target;
    }

    void Bind() const override { surface.BindTexture(); }
    bool IsBottomUp() const override { return true; }

private:
    gl::Surface surface{gl::Surface::Kind::WithDepth};
};

} // namespace engine
