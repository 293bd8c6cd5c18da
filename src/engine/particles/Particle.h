#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

struct ParticleLayer;

/// Where an effect stands in the world, and how its object's scale bears on it.
struct EffectPose {
    Vec3 origin{0};
    Quat rotation{1, 0, 0, 0};
    /// Scales the places where particles are born.
    Vec3 shapeScale{1};
    /// Scales their sizes and their motion.
    float scale = 1;
};

/// One particle, as it was born. All the rest follows from its age, so it costs nothing on a frame that is not drawn.
struct Particle {
    /// In the world, for an effect at `pose`.
    Vec3 PositionAt(float age, const ParticleLayer& layer, const EffectPose& pose) const;

    double birth;
    float lifetime;
    Vec3 start;
    /// What drag wears away, and what it leaves.
    Vec3 launch;
    Vec3 drift;
    float size;
    // In radians, and radians a second.
    float rotation;
    float spin;
    float orbit;
    /// Sets it apart from its neighbours when it wanders, twinkles or tumbles. In radians.
    float phase;
    Color color;
    EffectPose birthPose;
};

} // namespace engine
