/*
 * Draws the living particles of a system as quads, working out place, size, angle and colour
 * afresh from each one's age. Draw opens a batch for each layer, then hands a particle to
 * DrawSprite, which adds one quad in the view's plane, or to DrawCube, which adds three. The
 * particles themselves are only read, so drawing twice at the same clock gives the same picture.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float faintest = 0.004f;
constexpr float twinkleDepth = 0.4f;
/// The seconds over which a streak's heading is measured.
constexpr float headingInterval = 0.01f;

// Cubes are too many and too small for the scene's lights: they take a fixed light from the upper left.
constexpr Vec3 cubeLight(-0.45f, 0.75f, 0.48f);
constexpr float cubeAmbient = 0.6f;
constexpr float cubeDiffuse = 0.5f;

/// A particle at one moment.
struct Moment {
    Vec3 position;
    float size;
    float angle;
    Vec4 color;
};

// An everlasting particle has an infinite lifetime, so its progress stays 0 and it keeps the first
// values of the gradients over life.
Vec4 ColorAt(const Particle& particle, const ParticleLayer& layer, float age)
{
    const float progress = age / particle.lifetime;
    Vec4 color = ToVec4(particle.color * layer.colorOverLife.At(progress));
    color.a *= layer.alphaOverLife.At(progress);
    // The factor swings between 1 and 0.2. The particle's own phase keeps a layer from flickering
    // in unison.
    if (layer.twinkle != 0)
        color.a *= 1 - twinkleDepth * (1 + std::sin(age * layer.twinkle * 2 * pi + particle.phase));
    return color;
}

/// The unit vector in the view's plane that is nearest to `direction`; up the screen if there is none.
Vec3 OnScreen(const View& view, const Vec3& direction)
{
    // A direction straight along the view has no part in the view's plane, which is the case that
    // falls back to up.
    const Vec3 flat = Normalized(direction - view.toward * glm::dot(direction, view.toward));
    return flat == Vec3(0) ? view.up : flat;
}

// Size runs across the heading and length along it. Both half axes turn by the same angle, so the
// quad keeps its right corners.
void DrawSprite(DrawList& list, const Moment& moment, const Vec3& heading, float length)
{
    const Vec3 side = glm::cross(list.CurrentView().toward, heading);
    const float cosine = std::cos(moment.angle);
    const float sine = std::sin(moment.angle);
    list.AddQuad(moment.position, (side * cosine - heading * sine) * (moment.size / 2),
                 (heading * cosine + side * sine) * (length / 2), moment.color);
}

void DrawCube(DrawList& list, const Moment& moment, float phase)
{
    const View& view = list.CurrentView();
    // The axis has length 1 at any phase, as angleAxis needs: 0.8 squared plus 0.6 squared is 1.
    const Vec3 tumbleAxis(std::cos(phase) * 0.8f, 0.6f, std::sin(phase) * 0.8f);
    const Mat3 axes = glm::mat3_cast(glm::angleAxis(moment.angle + phase, tumbleAxis));
    // The light is given as right, toward and up in the view, so the shading stays put on screen
    // when the camera turns.
    const Vec3 light = Mat3(view.right, view.toward, view.up) * cubeLight;
    const float half = moment.size / 2;
    for (int axis = 0; axis < 3; ++axis) {
        // Of each pair of opposite faces, the sign picks the one turned to the viewer; the other
        // three are hidden.
        const Vec3 normal = axes[axis] * Sign(glm::dot(axes[axis], view.toward));
        const float shade = cubeAmbient + cubeDiffuse * glm::dot(normal, light);
        list.AddQuad(moment.position + normal * half, axes[(axis + 1) % 3] * half, axes[(axis + 2) % 3] * half,
                     moment.color * Vec4(Vec3(shade), 1));
    }
}

} // namespace

void ParticleSystem::Draw(DrawList& list)
{
    if (clock >= lastDeath)
        return;
    const View& view = list.CurrentView();
    const EffectPose present = Pose();

    for (size_t index = 0; index < particles.size(); ++index) {
        const ParticleLayer& layer = LayerList()[index];
        list.BeginQuads(layer.sprite.get(), layer.blend, layer.glow, order, present.origin, static_cast<int>(index),
                        pictureHue);
        for (const Particle& particle : particles[index]) {
            const auto age = static_cast<float>(clock - particle.birth);
            const Vec4 tint = ColorAt(particle, layer, age);
            if (age >= particle.lifetime || tint.a < faintest)
                continue;

            // In a world layer, particles keep the pose of their birth; otherwise they follow the
            // object.
            const EffectPose& pose = layer.world ? particle.birthPose : present;
            const float width = particle.size * layer.sizeOverLife.At(age / particle.lifetime) * pose.scale;
            // In a view 20 units high, a least screen size of 0.01 widens anything smaller to 0.2
            // units.
            const Moment moment{particle.PositionAt(age, layer, pose),
                                Clamp(width, minScreenSize * view.size.y, maxScreenSize * view.size.y),
                                particle.rotation + particle.spin * age, tint};
            if (!layer.sprite) {
                DrawCube(list, moment, particle.phase);
            } else if (layer.streak > 0) {
                // Measured from two positions, so whatever bends the path also turns the streak.
                const Vec3 motion =
                    (particle.PositionAt(age + headingInterval, layer, pose) - moment.position) / headingInterval;
                // A size of 0.5 with aspect 1, moving at 10 with a streak of 0.1, gets a length of
                // 0.5 + 1 = 1.5 when both scales are 1.
                DrawSprite(list, moment, OnScreen(view, motion),
                           moment.size * layer.aspect * lengthScale +
                               glm::length(motion) * layer.streak * velocityScale);
            } else {
                DrawSprite(list, moment, OnScreen(view, pose.rotation * Axis::forward), moment.size * layer.aspect);
            }
        }
    }
}

} // namespace engine
