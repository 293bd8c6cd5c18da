#include "engine/render/SlabPicture.h"

#include "engine/render/gl/State.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The rest of this file works a top out as the mesh's shaders do for a face that looks up, in the same order of
// operations: a change there must be made here too.

glm::vec3 TurnHue(const glm::vec3& rgb, const glm::vec2& turn)
{
    const float grey = glm::dot(rgb, glm::vec3(0.299f, 0.587f, 0.114f));
    return glm::max(grey + (rgb - grey) * turn.x + glm::cross(glm::vec3(0.57735f), rgb) * turn.y, 0.0f);
}

/// The light on a face that looks up the mesh's y.
glm::vec3 LightOnTop(const gl::MeshBatch::Instance& instance, const Lighting& lighting)
{
    const auto& toViewer = instance.toViewer;
    const glm::vec3 facing = glm::normalize(glm::vec3(toViewer[0].y, toViewer[1].y, toViewer[2].y));
    glm::vec3 light = lighting.ambient;
    for (int beam = 0; beam < Lighting::maxBeams; ++beam)
        light += lighting.colors[beam] * std::max(glm::dot(facing, lighting.directions[beam]), 0.0f);
    return glm::mix(glm::vec3(1.0f), light, toViewer[2].w);
}

/// Halves go to the even byte, as the renderer rounds a shade that it writes.
uint8_t ToByte(float share)
{
    return static_cast<uint8_t>(std::lrint(std::clamp(share, 0.0f, 1.0f) * 255.0f));
}

/// An opaque copy's colour over a top, in the windows' order of channels, with its glow in the alpha.
glm::u8vec4 Shade(glm::u8vec4 top, const gl::MeshBatch::Instance& instance, const glm::vec3& light, float glowShare)
{
    const glm::vec4 paint = glm::vec4(top) / 255.0f;
    const float shine = paint.a * instance.accent.a;
    glm::vec3 rgb = TurnHue(glm::vec3(paint), glm::vec2(instance.finish)) * glm::vec3(instance.color) *
                    glm::mix(light, glm::vec3(instance.accent), shine);
    rgb = glm::mix(rgb, glm::vec3(instance.wash) * (0.6f + 0.4f * light), instance.wash.a);
    const float glow = std::max(std::max(shine, instance.finish.z), instance.wash.a * 0.3f);
    return {ToByte(rgb.b), ToByte(rgb.g), ToByte(rgb.r), ToByte(glow * glowShare)};
}

} // namespace

GLuint SlabPicture::Prepare(const VoxelSlab& slab, const gl::MeshBatch::Instance& instance, const Lighting& lighting,
                            float glowShare)
{
    const glm::vec3 light = LightOnTop(instance, lighting);
    Key wanted{};
    auto place = wanted.begin();
    for (const glm::vec4& row : {instance.color, instance.wash, instance.accent, instance.finish})
        place = std::copy_n(&row.x, 4, place);
    place = std::copy_n(&light.x, 3, place);
    *place = glowShare;

    const bool isNew = texture == 0;
    if (isNew) {
        texture = gl::NewTexture();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    if (isNew || wanted != key) {
        key = wanted;
        texels.resize(slab.tops.size());
        std::ranges::transform(slab.tops, texels.begin(),
                               [&](glm::u8vec4 top) { return Shade(top, instance, light, glowShare); });
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, slab.cells.x, slab.cells.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                     texels.data());
    }
    return texture;
}

} // namespace engine
