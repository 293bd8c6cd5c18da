#include "engine/render/gl/Filters.h"

#include "engine/render/gl/State.h"

#include <fmt/format.h>

namespace engine::gl {
namespace {

/// Blurred layers have so many pixels to a world unit, so that a halo is as wide on any screen.
constexpr float blurDensity = 9.6f;
constexpr int wideHaloFactor = 3;
constexpr float haloGain = 1.9f;

/// A halo is worked out only so many of its pixels round what glows, and one of the picture's pixels more. That is as
/// far as its passes reach together, with a little to spare: the extract a quarter of a pixel and one of the picture's,
/// each blur 4.23 along its way, and the lift one.
constexpr float haloReach = 6.0f;
/// The grid, in the halo's pixels, whose cells a halo is worked out in.
constexpr int haloCell = 4;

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

// The passes of a halo are drawn in patches: rectangles of two triangles each, whose corners are shares of the target.
constexpr std::string_view patchShader = R"(
layout(location = 0) in vec2 corner;

void main() { gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); })";

// They take where a pixel lies on their target from the pixel's own place, not from the patches' corners, so that it
// comes out the same however the target is cut into patches.
constexpr std::string_view placeFunction = R"(
uniform vec2 pixelShare;
vec2 Place() { return gl_FragCoord.xy * pixelShare; }
)";

constexpr std::string_view extractShader = R"(
out vec4 result;

vec3 Glow(float across, float up)
{
    vec4 pixel = texture(picture, Place() + stride * vec2(across, up));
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
out vec4 result;

vec4 Pair(float reach) { return texture(picture, Place() + stride * reach) + texture(picture, Place() - stride * reach); }

void main()
{
    result = texture(picture, Place()) * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703;
#ifdef LIFT
    result = Lift(result);
#endif
})";

constexpr std::string_view placedCopyShader = R"(
out vec4 result;

void main() { result = texture(picture, Place()); })";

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

/// Six corners to each rectangle, which a software renderer takes two triangles at a time for the rectangle they make.
void AddCorners(std::vector<glm::vec2>& corners, std::span<const glm::vec4> rectangles)
{
    for (const glm::vec4& rectangle : rectangles) {
        const glm::vec2 low(rectangle.x, rectangle.y);
        const glm::vec2 high(rectangle.z, rectangle.w);
        corners.insert(corners.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
    }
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
      extract(patchShader, fmt::format("{}{}", placeFunction, extractShader), filterInputs),
      blur(patchShader, fmt::format("{}{}", placeFunction, blurShader), filterInputs),
      liftingBlur(patchShader, fmt::format("{}{}", placeFunction, blurShader),
                  fmt::format("{}{}#define LIFT", filterInputs, liftFunction)),
      lift(coverShader, liftShader, fmt::format("{}{}", filterInputs, liftFunction)),
      laidLift(patchShader, fmt::format("{}{}", placeFunction, placedCopyShader), filterInputs),
      lay(coverShader, layShader, filterInputs), shade(coverShader, shadeShader, filterInputs),
      tint(coverShader, tintShader, filterInputs), emptyVertexArray(NewVertexArray()), wholeArray(NewVertexArray()),
      wholeBuffer(NewBuffer()), patchArray(NewVertexArray()), patchBuffer(NewBuffer())
{
    AddCorners(patchCorners, Patches().Rectangles());
    glBindVertexArray(wholeArray);
    glBindBuffer(GL_ARRAY_BUFFER, wholeBuffer);
    Upload(GL_ARRAY_BUFFER, patchCorners, GL_STATIC_DRAW);
    SetAttribute(0, 2, sizeof(glm::vec2), 0);
    glBindVertexArray(patchArray);
    glBindBuffer(GL_ARRAY_BUFFER, patchBuffer);
    SetAttribute(0, 2, sizeof(glm::vec2), 0);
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

void Filters::StretchWithGlow(Surface& picture, const Target& target, glm::vec2 viewSize, float intensity, bool isWide,
                              std::span<const glm::vec4> glowing)
{
    // A halo is black wherever nothing glows near, and the lift that it gives is then nothing: only the patches round
    // what glows are worked out, and where nothing glows, the picture is only stretched. The wide halo reaches farther,
    // and is worked out whole.
    const glm::ivec2 haloSize = BlurSize(viewSize);
    const glm::vec2 haloPixel = 1.0f / glm::vec2(haloSize);
    Patches patches = isWide ? Patches()
                             : Patches::Round(glowing, haloReach * haloPixel + 1.0f / glm::vec2(picture.Size()),
                                              haloPixel * float(haloCell));
    // The first time at a size and quality, the halo is worked out all the same, over the whole picture, where it lifts
    // nothing: the renderer then readies its passes before they are first needed in play. A hurried frame leaves that
    // to the next.
    const HaloShape shape{haloSize, picture.Size(), isWide};
    if (glowing.empty() || patches.IsEmpty()) {
        if (readiedHalo == shape || IsHurried()) {
            Stretch(picture, target);
            return;
        }
        patches = Patches();
    }
    readiedHalo = shape;
    glDisable(GL_BLEND);
    SetDepth(Depth::Ignore);
    const Target haloTarget = halo.Prepare(haloSize);
    extract.Use();
    glUniform2f(extract.Uniform("stride"), 0.25f / float(haloTarget.size.x), 0.25f / float(haloTarget.size.y));
    picture.BindTexture();
    Fill(extract, haloTarget, patches);

    // The lift is left in `lifted`.
    const Surface* lifted = &halo;
    if (!isWide) {
        liftingBlur.Use();
        glUniform1f(liftingBlur.Uniform("strength"), intensity * haloGain);
        Blur(halo, haloScratch, liftingBlur, patches);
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
        glUniform1i(lay.Uniform("halo"), 1);
        glActiveTexture(GL_TEXTURE1);
        lifted->BindTexture();
        glActiveTexture(GL_TEXTURE0);
        picture.BindTexture();
        Cover(target);
        return;
    }
    // Two passes, which a software renderer draws several times as quickly as one that samples both and lays the lift
    // on for every pixel of the target: the lift onto the picture at its own size, in the patches, through a binding
    // without the depth, and then a plain copy of the picture onto the canvas.
    laidLift.Use();
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE_MINUS_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE);
    lifted->BindTexture();
    Cover(laidLift, picture.ColorOnly(), patches);
    glDisable(GL_BLEND);
    const Target canvas = CanvasFor(target);
    copy.Use();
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
    Blur(surface, scratch, blur, Patches());
}

void Filters::Blur(Surface& surface, Surface& scratch, const Program& up, const Patches& patches)
{
    const glm::ivec2 size = surface.Size();
    const Target across = scratch.Prepare(size);
    blur.Use();
    glUniform2f(blur.Uniform("stride"), 1.0f / float(size.x), 0.0f);
    surface.BindTexture();
    Fill(blur, across, patches);
    up.Use();
    glUniform2f(up.Uniform("stride"), 0.0f, 1.0f / float(size.y));
    scratch.BindTexture();
    Fill(up, surface.Prepare(size), patches);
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

void Filters::Cover(const Program& program, const Target& target, const Patches& patches)
{
    glUniform2f(program.Uniform("pixelShare"), 1.0f / float(target.size.x), 1.0f / float(target.size.y));
    target.Bind();
    if (patches.IsWhole()) {
        glBindVertexArray(wholeArray);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        return;
    }
    patchCorners.clear();
    AddCorners(patchCorners, patches.Rectangles());
    glBindVertexArray(patchArray);
    glBindBuffer(GL_ARRAY_BUFFER, patchBuffer);
    Upload(GL_ARRAY_BUFFER, patchCorners, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(patchCorners.size()));
}

void Filters::Fill(const Program& program, const Target& target, const Patches& patches)
{
    if (!patches.IsWhole())
        target.Clear(glm::vec4(0.0f));
    Cover(program, target, patches);
}

Target Filters::CanvasFor(const Target& target)
{
    return target.isColorOnly || !IsSoftwareRenderer() || IsHurried() ? target : canvas.Prepare(target.size);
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
