/*
 * Computes a particle's place directly from its birth values and age, stepping nothing from frame
 * to frame.
 */
#include "engine/particles/Particle.h"

#include "engine/particles/ParticleLayer.h"

namespace engine {
namespace {

/// Radians a second, along x and z. They share no beat, so the path never closes.
constexpr Vec2 wanderRates(1.7f, 1.13f);

} // namespace

Vec3 Particle::PositionAt(float age, const ParticleLayer& layer, const EffectPose& pose) const
{
    // Launch speed decays exponentially: with drag 2, age 1 covers about 0.43 of `launch`.
    const float coasted = layer.drag > 0 ? (1 - std::exp(-layer.drag * age)) / layer.drag : age;
    Vec3 travel = launch * coasted + (drift + layer.acceleration * (age / 2)) * age;
    if (layer.wander != 0) {
        const Vec2 from(phase, phase * 3);
        // Subtracting the sine at age 0 makes the sway start from zero.
        const Vec2 sway = (glm::sin(from + wanderRates * age) - glm::sin(from)) * layer.wander;
        travel += Vec3(sway.x, 0, sway.y);
    }

    Vec3 place = start * pose.shapeScale + travel * pose.scale;
    // Orbit turns birthplace and travel alike about the effect's own y axis, before
    // `pose.rotation` applies.
    if (orbit != 0) {
        const float cosine = std::cos(orbit * age);
        const float sine = std::sin(orbit * age);
        place = {place.x * cosine + place.z * sine, place.y, place.z * cosine - place.x * sine};
    }
    return pose.origin + pose.rotation * place;
}

} // namespace engine
