#include "engine/render/gl/Filters.h"

#include "engine/render/gl/State.h"

#include <fmt/format.h>

namespace engine::gl {
namespace {

/// Blurred layers have so many pixels to a world unit, so that a halo is as wide on any screen.
constexpr float blurDensity = 9.6f;
constexpr int wideHaloFactor = 3;
constexpr float haloGain = 1.9f;

// The corners in turn round the rectangle, a fan of two triangles: a software renderer takes a rectangle drawn so for
// what it is, and fills it tile by tile.
// A placed cover samples a part of its picture, `uvPlacement` being the part's size and then its corner.
constexpr std::string_view coverShader = R"(
uniform float depth;
uniform vec4 uvPlacement;
out vec2 uv;

void main()
{
    vec2 corner = vec2((gl_VertexID + 1) / 2 % 2, gl_VertexID / 2);
    gl_Position = vec4(corner * 2.0 - 1.0, depth, 1.0);
#ifdef PLACED
    uv = uvPlacement.zw + corner * uvPlacement.xy;
#else
    uv = corner;
#endif
})";

constexpr std::string_view filterInputs = R"(
uniform sampler2D picture;
uniform vec2 stride;
uniform float strength;
)";

constexpr std::string_view copyShader = R"(
in vec2 uv;
out vec4 result;

void main() { result = texture(picture, uv); })";

constexpr std::string_view tintShader = R"(
uniform vec4 tint;
out vec4 result;

void main() { result = tint; })";

constexpr std::string_view extractShader = R"(
in vec2 uv;
out vec4 result;

vec3 Glow(float across, float up)
{
    vec4 pixel = texture(picture, uv + stride * vec2(across, up));
    return pixel.rgb * pixel.a;
}

void main() { result = vec4((Glow(-1.0, -1.0) + Glow(1.0, -1.0) + Glow(-1.0, 1.0) + Glow(1.0, 1.0)) * 0.25, 1.0); })";

// How much a halo lifts a pixel, worked out at the halo's own size. It is laid on the stretched picture with a blend
// that fills only the room a pixel has left, so bright things keep their colour and detail.
constexpr std::string_view liftFunction = R"(
vec4 Lift(vec4 halo) { return vec4(min(halo.rgb * strength, 0.85), 1.0); }
)";

// A nine-pixel Gaussian in five samples, each outer one placed between two pixels. The last pass of a halo's blur can
// work its lift out too.
constexpr std::string_view blurShader = R"(
in vec2 uv;
out vec4 result;

vec4 Pair(float reach) { return texture(picture, uv + stride * reach) + texture(picture, uv - stride * reach); }

void main()
{
    result = texture(picture, uv) * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703;
#ifdef LIFT
    result = Lift(result);
#endif
})";

constexpr std::string_view liftShader = R"(
in vec2 uv;
out vec4 result;

void main() { result = Lift(texture(picture, uv)); })";

// The same blend as a pass of its own, for a graphics card: the picture's alpha, which marked what glows, goes through.
constexpr std::string_view layShader = R"(
uniform sampler2D halo;
in vec2 uv;
out vec4 result;

void main()
{
    vec4 pixel = texture(picture, uv);
    result = vec4(pixel.rgb + texture(halo, uv).rgb * (1.0 - pixel.rgb), pixel.a);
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
    : copy(coverShader, copyShader, filterInputs),
      placedCopy(coverShader, copyShader, fmt::format("{}#define PLACED", filterInputs)),
      extract(coverShader, extractShader, filterInputs), blur(coverShader, blurShader, filterInputs),
      liftingBlur(coverShader, blurShader, fmt::format("{}{}#define LIFT", filterInputs, liftFunction)),
      lift(coverShader, liftShader, fmt::format("{}{}", filterInputs, liftFunction)),
      lay(coverShader, layShader, filterInputs), shade(coverShader, shadeShader, filterInputs),
      tint(coverShader, tintShader, filterInputs), emptyVertexArray(NewVertexArray())
{
    lay.Use();
    glUniform1i(lay.Uniform("halo"), 1);
}

void Filters::Stretch(const Surface& picture, const Target& target)
{
    glDisable(GL_BLEND);
    SetDepth(Depth::Ignore);
    const Target canvas = CanvasFor(target);
    copy.Use();
    picture.BindTexture();
    Cover(canvas);
    Present(canvas, target);
}

void Filters::StretchWithGlow(Surface& picture, const Target& target, glm::vec2 viewSize, float intensity, bool isWide)
{
    glDisable(GL_BLEND);
    SetDepth(Depth::Ignore);
    const Target haloTarget = halo.Prepare(BlurSize(viewSize));
    extract.Use();
    glUniform2f(extract.Uniform("stride"), 0.25f / float(haloTarget.size.x), 0.25f / float(haloTarget.size.y));
    picture.BindTexture();
    Cover(haloTarget);

    // The lift is left in `lifted`.
    const Surface* lifted = &halo;
    if (!isWide) {
        liftingBlur.Use();
        glUniform1f(liftingBlur.Uniform("strength"), intensity * haloGain);
        Blur(halo, haloScratch, liftingBlur);
    } else {
        Blur(halo, haloScratch);
        Stretch(halo, wideHalo.Prepare(haloTarget.size / wideHaloFactor));
        Blur(wideHalo, wideScratch);
        SetBlend(Blend::Additive, 0.0f);
        copy.Use();
        wideHalo.BindTexture();
        Cover(haloTarget);
        glDisable(GL_BLEND);
        lift.Use();
        glUniform1f(lift.Uniform("strength"), intensity * haloGain * 0.65f);
        halo.BindTexture();
        Cover(haloScratch.Prepare(haloTarget.size));
        lifted = &haloScratch;
    }

    if (!IsSoftwareRenderer()) {
        lay.Use();
        glActiveTexture(GL_TEXTURE1);
        lifted->BindTexture();
        glActiveTexture(GL_TEXTURE0);
        picture.BindTexture();
        Cover(target);
        return;
    }
    // Two plain copies, which a software renderer draws several times as quickly as one pass that samples both and
    // lays the lift on for every pixel of the target: the lift onto the picture at its own size, through a binding
    // without the depth, and then the picture onto the canvas.
    copy.Use();
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE_MINUS_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE);
    lifted->BindTexture();
    Cover(picture.ColorOnly());
    glDisable(GL_BLEND);
    const Target canvas = CanvasFor(target);
    picture.BindTexture();
    Cover(canvas);
    Present(canvas, target);
}

void Filters::Tint(const Target& target, glm::vec3 color)
{
    glEnable(GL_BLEND);
    // The alpha, which says what glows, stays as it is.
    glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    SetDepth(Depth::Ignore);
    tint.Use();
    glUniform4f(tint.Uniform("tint"), color.r, color.g, color.b, 1.0f);
    Cover(target);
    glDisable(GL_BLEND);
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
    Blur(surface, scratch, blur);
}

void Filters::Blur(Surface& surface, Surface& scratch, const Program& up)
{
    const glm::ivec2 size = surface.Size();
    const Target across = scratch.Prepare(size);
    blur.Use();
    glUniform2f(blur.Uniform("stride"), 1.0f / float(size.x), 0.0f);
    surface.BindTexture();
    Cover(across);
    up.Use();
    glUniform2f(up.Uniform("stride"), 0.0f, 1.0f / float(size.y));
    scratch.BindTexture();
    Cover(surface.Prepare(size));
}

void Filters::Copy(GLuint picture, const Target& target, const glm::vec4& uvPlacement)
{
    glDisable(GL_BLEND);
    SetDepth(Depth::Ignore);
    placedCopy.Use();
    glUniform4fv(placedCopy.Uniform("uvPlacement"), 1, &uvPlacement.x);
    glBindTexture(GL_TEXTURE_2D, picture);
    Cover(target);
}

void Filters::Cover(const Target& target) const
{
    target.Bind();
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

Target Filters::CanvasFor(const Target& target)
{
    return target.isColorOnly || !IsSoftwareRenderer() ? target : canvas.Prepare(target.size);
}

void Filters::Present(const Target& drawn, const Target& target)
{
    if (drawn.framebuffer == target.framebuffer)
        return;
    // Pixel for pixel, which a software renderer copies tile by tile on its own threads. Without the target's scissor
    // it would copy the memory at once, and so wait for all the drawing before.
    target.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn.framebuffer);
    const glm::ivec2 end = target.origin + target.size;
    glBlitFramebuffer(0, 0, drawn.size.x, drawn.size.y, target.origin.x, target.origin.y, end.x, end.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
}

} // namespace engine::gl
