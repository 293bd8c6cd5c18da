/*
 * Checks gaps and sweeps between random shapes, and the grid's overlap search, against slower but
 * simpler reckonings. RandomShape supplies the pairs and GapOnAxis measures them independently of
 * GapBetween. The sweep test in turn relies on GapBetween to judge where FirstTouch stops.
 */
#include "engine/physics/Shape.h"

#include "engine/math/Random.h"
#include "engine/physics/Grid.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// A shape is a box core with a radius round it: a sphere has only the radius, a box only the half
// size, and a capsule a radius and a half length along z. The 0.05 keeps sizes above zero.
Shape RandomShape(float scale)
{
    Shape shape{.center = Random::InSphere() * 2.0f * scale};
    const glm::vec3 size = (glm::abs(Random::InSphere()) + 0.05f) * scale;
    switch (Random::Int(0, 3)) {
    case 0: shape.radius = size.x; break;
    case 1: shape.halfSize = size; break;
    default: shape.radius = size.x, shape.halfSize.z = size.z;
    }
    // Most of the game lies flat and square, which is the hardest case for an iterative search.
    if (Random::Value() < 0.5f)
        shape.center.y = 0;
    else
        shape.rotation = glm::angleAxis(glm::length(size) / scale * 7, Random::OnSphere());
    return shape;
}

/// How far apart the shadows of two shapes lie on an axis. The true gap is the largest of these.
float GapOnAxis(const Shape& a, const Shape& b, glm::vec3 axis)
{
    const auto reach = [&](const Shape& shape) {
        // Turning the axis into the shape's own frame lets the box core's reach be summed side by
        // side.
        return glm::dot(glm::abs(glm::conjugate(shape.rotation) * axis), shape.halfSize) + shape.radius;
    };
    return glm::dot(a.center - b.center, axis) - reach(a) - reach(b);
}

} // namespace

TEST(Shape, GapsAreRightForEveryPairAtEveryScale)
{
    for (const float scale : {0.01f, 1.0f, 100.0f}) {
        for (int pair = 0; pair < 600; ++pair) {
            const Shape a = RandomShape(scale);
            const Shape b = RandomShape(scale);
            const Gap gap = GapBetween(a, b);
            // The normal must point from b towards a, or the two centres' distance along it would
            // count as negative. This shows that the gap is reached on some axis, and the loop
            // below that no sampled axis exceeds it.
            ASSERT_NEAR(GapOnAxis(a, b, gap.normal), gap.distance, 0.01f * scale) << pair << " at " << scale;
            for (int axis = 0; axis < 20; ++axis)
                ASSERT_LE(GapOnAxis(a, b, Random::OnSphere()), gap.distance + 0.01f * scale);
        }
    }
}

TEST(Shape, ASweepStopsAtTheFirstTouch)
{
    for (int pair = 0; pair < 300; ++pair) {
        Shape moving = RandomShape(1);
        const Shape still = RandomShape(1);
        const glm::vec3 travel = Random::OnSphere() * 8.0f;
        // Starting half the travel back makes the path's middle pass where the pair was placed, so
        // many sweeps meet.
        const glm::vec3 start = moving.center -= travel / 2.0f;
        const std::optional<float> touch = FirstTouch(moving, travel, still);
        // A touch of 0 means that they overlap from the start, so there is no free path to check.
        // Without a touch, the whole travel must be free.
        for (int step = 0; step <= 40 && touch != 0; ++step) {
            moving.center = start + travel * (touch.value_or(1) * static_cast<float>(step) / 40);
            ASSERT_GT(GapBetween(moving, still).distance, -0.01f) << pair;
        }
        // This asks whether there was a touch at all, 0 included. The loop has left the shape at
        // the point of touch, or at its start if that was 0.
        if (touch)
            ASSERT_LT(GapBetween(moving, still).distance, 0.01f) << pair;
    }
}

TEST(Grid, FindsEachOverlapOnceOnAndOffTheStage)
{
    std::vector<Extent> boxes;
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 corner = Random::InSphere() * glm::vec3(40, 1, 40);
        // Every twentieth box may be up to 90 long, far larger than the rest.
        boxes.push_back({corner, corner + glm::abs(Random::InSphere()) * (i % 20 ? 6.0f : 90.0f)});
    }
    Grid grid;
    grid.Build(boxes);
    for (const Extent& area : boxes) {
        std::vector<int> found, expected;
        grid.ForEachOverlap(area, [&](int index) { found.push_back(index); });
        for (int i = 0; i < std::ssize(boxes); ++i) {
            if (boxes[i].Overlaps(area))
                expected.push_back(i);
        }
        // The order of finding is left open, but an index reported twice would still make the
        // lists differ.
        std::ranges::sort(found);
        ASSERT_EQ(found, expected);
    }
}

} // namespace engine
