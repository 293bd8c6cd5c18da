#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Surface.h"

namespace engine {

/// What a camera has drawn, as a texture. It has no file: the camera's `target` and a material's `texture` meet by
/// naming the same path, such as "Cameras/Backdrop". Its size follows the screen and the camera's `resolution`.
class RenderTexture : public Texture {
public:
    static constexpr std::string_view folder = "Cameras/";

    RenderTexture() : Texture(1, 1) {}

    gl::Target Prepare(glm::ivec2 size) { return surface.Prepare(size); }

    void Bind() const override
    {
        surface.BindTexture();
        // The alpha channel would say what glows, not what is opaque; a camera that draws into a texture adds no
        // glow, so it is 0 throughout.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    }
    bool IsBottomUp() const override { return true; }
    /// The picture as its camera drew it, alpha and all, for a camera that starts from it.
    const gl::Surface& Picture() const { return surface; }

private:
    gl::Surface surface{gl::Surface::Kind::WithDepth};
};

} // namespace engine
