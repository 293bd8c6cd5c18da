#pragma once

#include "engine/render/gl/Patches.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Surface.h"

#include <optional>
#include <span>
#include <vector>

namespace engine::gl {

/// The passes that work on a whole picture: stretching, glow and the softening of shadows.
/// A `viewSize` is the world units that the picture shows.
class Filters {
public:
    static Filters& Shared();

    void Stretch(const Surface& picture, const Target& target);

    /// Stretches the picture over the target with a halo round whatever its alpha marks as glowing. The wide glow adds
    /// a second, broader halo. On a software renderer the picture itself takes the halo. `glowing` holds boxes, in clip
    /// space, outside which nothing in the picture glows. A hurried frame (see `gl::Hurry`) readies no halo where
    /// nothing glows.
    void StretchWithGlow(Surface& picture, const Target& target, glm::vec2 viewSize, float intensity, bool isWide,
                         std::span<const glm::vec4> glowing);

    /// Copies a part of a picture over the whole target, with `uvPlacement` the part's size and then its corner.
    void Copy(GLuint picture, const Target& target, const glm::vec4& uvPlacement);

    /// Multiplies the colour of what the target holds by `color`.
    void Tint(const Target& target, glm::vec3 color);

    /// Binds a cleared surface on which to draw, in white, the shapes that cast shadows.
    void BeginShadows(glm::vec2 viewSize);
    /// Darkens whatever lies deeper than `depth` under those shapes, which are blurred and moved by `offset`,
    /// a fraction of the target.
    void CastShadows(const Target& target, glm::vec2 offset, float depth, float strength);

private:
    Filters();
    /// The result is left in `surface`.
    void Blur(Surface& surface, Surface& scratch);
    /// With `up` for the second pass, which blurs up the picture, only in the patches. The rest turns black.
    void Blur(Surface& surface, Surface& scratch, const Program& up, const Patches& patches);
    void Cover(const Target& target) const;
    /// Draws only in the patches of the target, with a program of a halo's passes, which is in use.
    void Cover(const Program& program, const Target& target, const Patches& patches);
    /// The same, and clears the rest of the target to black.
    void Fill(const Program& program, const Target& target, const Patches& patches);
    /// Where to draw a pass that covers `target`. A software renderer takes its quicker path only onto a target of
    /// colour alone, so there a pass for one with depth, such as the screen, is drawn on a canvas first, unless the
    /// frame is hurried (see `gl::Hurry`): the renderer compiles that copy afresh in each launch.
    Target CanvasFor(const Target& target);
    /// Brings what was drawn on the canvas onto `target`.
    static void Present(const Target& drawn, const Target& target);

    /// What the passes of a halo depend on, for the renderer's readying of them: the halo's size, the picture's and
    /// whether the halo is wide.
    struct HaloShape {
        glm::ivec2 halo;
        glm::ivec2 picture;
        bool isWide;

        bool operator==(const HaloShape&) const = default;
    };

    Program copy;
    Program placedCopy;
    Program extract;
    Program blur;
    Program liftingBlur;
    Program lift;
    /// The halo's lift, laid on the picture itself.
    Program laidLift;
    Program lay;
    Program shade;
    Program tint;
    GLuint emptyVertexArray;
    GLuint wholeArray;
    GLuint wholeBuffer;
    GLuint patchArray;
    GLuint patchBuffer;
    std::vector<glm::vec2> patchCorners;
    std::optional<HaloShape> readiedHalo;
    Surface halo;
    Surface haloScratch;
    Surface wideHalo;
    Surface wideScratch;
    Surface shadows;
    Surface shadowScratch;
    Surface canvas;
};

} // namespace engine::gl
