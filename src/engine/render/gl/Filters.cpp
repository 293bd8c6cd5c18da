#include "engine/render/gl/Filters.h"

#include "engine/render/gl/State.h"

namespace engine::gl {
namespace {

/// Blurred layers have so many pixels to a world unit, so that a halo is as wide on any screen.
constexpr float blurDensity = 9.6f;
constexpr int wideHaloFactor = 3;
constexpr float haloGain = 1.9f;

constexpr std::string_view coverShader = R"(
uniform float depth;
out vec2 uv;

void main()
{
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, depth, 1.0);
})";

constexpr std::string_view filterInputs = R"(
uniform sampler2D picture;
uniform sampler2D halo;
uniform vec2 stride;
uniform float strength;
)";

constexpr std::string_view copyShader = R"(
in vec2 uv;
out vec4 result;

void main() { result = texture(picture, uv); })";

constexpr std::string_view extractShader = R"(
in vec2 uv;
out vec4 result;

vec3 Glow(float across, float up)
{
    vec4 pixel = texture(picture, uv + stride * vec2(across, up));
    return pixel.rgb * pixel.a;
}

void main() { result = vec4((Glow(-1.0, -1.0) + Glow(1.0, -1.0) + Glow(-1.0, 1.0) + Glow(1.0, 1.0)) * 0.25, 1.0); })";

// A nine-pixel Gaussian in five samples, each outer one placed between two pixels.
constexpr std::string_view blurShader = R"(
in vec2 uv;
out vec4 result;

vec4 Pair(float reach) { return texture(picture, uv + stride * reach) + texture(picture, uv - stride * reach); }

void main() { result = texture(picture, uv) * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703; })";

// The halo fills only the room that a pixel has left, so bright things keep their colour and detail. The picture's
// alpha, which marked what glows, goes through as it is.
constexpr std::string_view liftShader = R"(
in vec2 uv;
out vec4 result;

void main()
{
    vec4 pixel = texture(picture, uv);
    vec3 lift = min(texture(halo, uv).rgb * strength, 0.85);
    result = vec4(pixel.rgb + lift * (1.0 - pixel.rgb), pixel.a);
})";

constexpr std::string_view shadeShader = R"(
in vec2 uv;
out vec4 result;

void main() { result = vec4(0.0, 0.0, 0.0, texture(picture, uv - stride).r * strength); })";

glm::ivec2 BlurSize(glm::vec2 viewSize)
{
    return glm::clamp(viewSize * blurDensity, 16.0f, 512.0f);
}

} // namespace

Filters& Filters::Shared()
{
    // Never freed: the context is gone by the time statics are destroyed.
    static Filters& filters = *new Filters;
    return filters;
}

Filters::Filters()
    : copy(coverShader, copyShader, filterInputs), extract(coverShader, extractShader, filterInputs),
      blur(coverShader, blurShader, filterInputs), lift(coverShader, liftShader, filterInputs),
      shade(coverShader, shadeShader, filterInputs), emptyVertexArray(NewVertexArray())
{
    lift.Use();
    glUniform1i(lift.Uniform("halo"), 1);
}

void Filters::Stretch(const Surface& picture, const Target& target)
{
    glDisable(GL_BLEND);
    SetDepth(Depth::Ignore);
    copy.Use();
    picture.BindTexture();
    Cover(target);
}

void Filters::StretchWithGlow(const Surface& picture, const Target& target, glm::vec2 viewSize, float intensity,
                              bool isWide)
{
    glDisable(GL_BLEND);
    SetDepth(Depth::Ignore);
    const Target haloTarget = halo.Prepare(BlurSize(viewSize));
    extract.Use();
    glUniform2f(extract.Uniform("stride"), 0.25f / float(haloTarget.size.x), 0.25f / float(haloTarget.size.y));
    picture.BindTexture();
    Cover(haloTarget);
    Blur(halo, haloScratch);

    if (isWide) {
        Stretch(halo, wideHalo.Prepare(haloTarget.size / wideHaloFactor));
        Blur(wideHalo, wideScratch);
        SetBlend(Blend::Additive, 0.0f);
        copy.Use();
        wideHalo.BindTexture();
        Cover(haloTarget);
    }

    // The halo is laid on in the stretch itself, at the target's resolution: a pass of its own at the picture's would
    // cost the renderer a switch of target and a blend that reads every pixel back.
    glDisable(GL_BLEND);
    lift.Use();
    glUniform1f(lift.Uniform("strength"), intensity * (isWide ? haloGain * 0.65f : haloGain));
    glActiveTexture(GL_TEXTURE1);
    halo.BindTexture();
    glActiveTexture(GL_TEXTURE0);
    picture.BindTexture();
    Cover(target);
}

void Filters::BeginShadows(glm::vec2 viewSize)
{
    shadows.Prepare(BlurSize(viewSize)).Clear(glm::vec4(0.0f));
}

void Filters::CastShadows(const Target& target, glm::vec2 offset, float depth, float strength)
{
    glDisable(GL_BLEND);
    SetDepth(Depth::Ignore);
    Blur(shadows, shadowScratch);

    SetBlend(Blend::Alpha, 0.0f);
    SetDepth(Depth::Test);
    shade.Use();
    glUniform2f(shade.Uniform("stride"), offset.x, offset.y);
    glUniform1f(shade.Uniform("depth"), depth);
    glUniform1f(shade.Uniform("strength"), strength);
    shadows.BindTexture();
    Cover(target);
}

void Filters::Blur(Surface& surface, Surface& scratch)
{
    const glm::ivec2 size = surface.Size();
    const Target across = scratch.Prepare(size);
    blur.Use();
    glUniform2f(blur.Uniform("stride"), 1.0f / float(size.x), 0.0f);
    surface.BindTexture();
    Cover(across);
    glUniform2f(blur.Uniform("stride"), 0.0f, 1.0f / float(size.y));
    scratch.BindTexture();
    Cover(surface.Prepare(size));
}

void Filters::Cover(const Target& target) const
{
    target.Bind();
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace engine::gl
