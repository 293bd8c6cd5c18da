#pragma once

#include "engine/content/Fields.h"
#include "engine/math/Color.h"
#include "engine/render/Blend.h"
#include "engine/render/Gradient.h"
#include "engine/render/Texture.h"

namespace engine {

class RandomStream;

/// One kind of particle in an effect, as content describes it. Sizes, speeds, lifetimes and colours are multiplied
/// by the system's own.
struct ParticleLayer {
    NAMED_MEMBER_ENUM(Shape, Sphere, Disc, Ring, Box, Cone, Spiral);

    /// A value drawn evenly between two. Content writes `[min, max]`, or one number for both.
    struct Range {
        float min = 0.0f;
        float max = min;

        static Range FromNode(const Node& node);
        float Draw(RandomStream& random) const;
    };

    /// Where a particle starts and the way it sets off.
    struct Start {
        glm::vec3 position;
        glm::vec3 direction;
        /// 0 at the centre of the shape, 1 at its edge.
        float reach;
    };

    /// For particle `index` of `count` born together.
    Start DrawStart(RandomStream& random, int index, int count) const;

    /// Without one, the particles are tumbling cubes.
    TextureRef sprite;
    Blend blend = Blend::Additive;
    float glow = 0.0f;

    /// Particles at the start of each cycle, and each second of it.
    int burst = 0;
    float rate = 0.0f;
    /// Seconds into the cycle.
    float delay = 0.0f;
    /// 0 lasts until the system is cleared.
    Range lifetime{1.0f};

    Shape shape = Shape::Disc;
    float radius = 0.0f;
    glm::vec3 box{1.0f};
    glm::vec3 offset{0.0f};
    /// Half the opening of a cone, which points along z, in degrees.
    float angle = 15.0f;
    int arms = 2;
    /// How far a spiral's arms wind from centre to edge, in degrees.
    float twist = 360.0f;
    /// How far a particle may start from its place on the shape.
    float scatter = 0.0f;

    /// Away from the shape's centre; along z for a box.
    Range speed;
    /// How fast that speed dies away: a particle travels speed / drag in all.
    float drag = 0.0f;
    /// Added to every particle's motion, and untouched by drag.
    glm::vec3 velocity{0.0f};
    glm::vec3 acceleration{0.0f};
    /// Degrees a second round the system's y axis.
    Range orbit;
    /// How far a particle meanders from its path.
    float wander = 0.0f;
    /// Leaves particles behind when the object moves on.
    bool world = false;

    Range size{1.0f};
    Gradient<float> sizeOverLife;
    /// Length over width.
    float aspect = 1.0f;
    /// Above 0, a sprite points along its motion and grows longer by the way it goes in this many seconds.
    float streak = 0.0f;
    /// Degrees, and degrees a second.
    Range rotation;
    Range spin;

    /// Each particle takes a colour from anywhere along this.
    Gradient<Color> color;
    /// By where it starts, from the shape's centre to its edge.
    Gradient<Color> colorByRadius;
    Gradient<Color> colorOverLife;
    Gradient<float> alphaOverLife;
    /// Flickers a second.
    float twinkle = 0.0f;

    FIELDS(sprite, blend, glow, burst, rate, delay, lifetime, shape, radius, box, offset, angle, arms, twist, scatter,
           speed, drag, velocity, acceleration, orbit, wander, world, size, sizeOverLife, aspect, streak, rotation,
           spin, color, colorByRadius, colorOverLife, alphaOverLife, twinkle)
};

} // namespace engine
