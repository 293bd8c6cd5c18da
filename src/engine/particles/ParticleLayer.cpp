/*
 * Turns a layer's shape settings into a random starting place, heading and reach for one particle.
 * DrawStart picks a point through OnShape, then adds scatter and the layer's offset. Nothing here
 * knows of the object's pose or scale, so the particle system applies those afterwards.
 */
#include "engine/particles/ParticleLayer.h"

#include "engine/math/Random.h"

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

using Start = ParticleLayer::Start;

constexpr glm::vec3 forwards(0.0f, 0.0f, 1.0f);
/// How much of its scatter a spiral keeps at the tips of its arms.
constexpr float armTipWidth = 0.55f;

// The shape lies flat, with y at 0. A bearing of 0 points along z, and a quarter turn points along
// x.
Start AtBearing(float radians, float radius, float reach)
{
    const glm::vec3 direction(std::sin(radians), 0.0f, std::cos(radians));
    return {direction * (radius * reach), direction, reach};
}

Start OnShape(const ParticleLayer& layer, RandomStream& random, int index, int count)
{
    const float along = random.Value();
    const float around = random.Value();
    const float turn = glm::two_pi<float>();
    switch (layer.shape) {
    case ParticleLayer::Shape::Sphere: {
        const glm::vec3 direction = random.OnSphere();
        return {direction * (layer.radius * along), direction, along};
    }
    // The root spreads points evenly over the area instead of crowding the centre: a draw of 0.25
    // lands at half the radius.
    case ParticleLayer::Shape::Disc: return AtBearing(around * turn, layer.radius, std::sqrt(along));
    case ParticleLayer::Shape::Ring:
        // A burst of 4 sits at 0, 90, 180 and 270 degrees, while a lone birth takes a random
        // bearing.
        return AtBearing((count > 1 ? float(index) / float(count) : around) * turn, layer.radius, 1.0f);
    case ParticleLayer::Shape::Box:
        // For a box, reach is the place along z: 0 at the back face, 1 at the front.
        return {(glm::vec3(around, random.Value(), along) - 0.5f) * layer.box, forwards, along};
    case ParticleLayer::Shape::Cone: {
        // One draw sets both heading and x, so the paths fan out without crossing: with an angle
        // of 15, a draw of 0.75 starts at half the radius and heads 7.5 degrees outwards.
        Start start = AtBearing(glm::radians(layer.angle) * (around * 2.0f - 1.0f), 0.0f, along);
        start.position.x = layer.radius * (around * 2.0f - 1.0f);
        return start;
    }
    case ParticleLayer::Shape::Spiral: {
        // A burst is dealt out along the arms in turn, which leaves no gaps, and thinly where they crowd together.
        const auto arms = float(std::max(layer.arms, 1));
        const float arm = count > 1 ? float(index) : std::floor(around * arms);
        // In a burst each index owns an equal share of the area: with 4 particles and a draw of
        // 0.5, the first reaches 0.35 and the last 0.94.
        const float reach = std::sqrt((float(index) + along) / float(count));
        return AtBearing(arm / arms * turn + glm::radians(layer.twist) * reach, layer.radius, reach);
    }
    }
    return {};
}

} // namespace

ParticleLayer::Range ParticleLayer::Range::FromNode(const Node& node)
{
    const auto ends = ReadAs<Vec2>(node);
    return {ends.x, ends.y};
}

float ParticleLayer::Range::Draw(RandomStream& random) const
{
    // Equal ends take no number from the stream.
    return min == max ? min : glm::mix(min, max, random.Value());
}

Start ParticleLayer::DrawStart(RandomStream& random, int index, int count) const
{
    Start start = OnShape(*this, random, index, count);
    if (scatter > 0.0f) {
        const float taper = shape == Shape::Spiral ? glm::mix(1.0f, armTipWidth, start.reach) : 1.0f;
        const float distance = random.Value() * scatter * taper;
        start.position += random.OnSphere() * distance;
    }
    start.position += offset;
    return start;
}

} // namespace engine
