/*
 * Checks the edges of the numeric and rotation helpers: conversions that saturate, sums that wrap
 * or stop, and directions that have no length.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

TEST(Math, FloatsBecomeIntegersWithoutOverflowing)
{
    const std::pair<double, int> cases[] = {
        {NAN, 0},   {HUGE_VAL, INT_MAX},     {-HUGE_VAL, INT_MIN}, {2147483648.0, INT_MAX}, {-2147483649.0, INT_MIN},
        {-2.9, -2}, {2147483647.0, INT_MAX},
    };
    for (const auto [value, expected] : cases) {
        EXPECT_EQ(ToInt(value), expected) << value;
        // As a float, 2147483647 becomes 2^31, one more than an int holds, so this conversion must
        // saturate as well.
        EXPECT_EQ(ToInt(static_cast<float>(value)), expected) << value;
    }
    EXPECT_EQ(ToInt64(1e300), INT64_MAX);
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(CeilToInt(3e10f), INT_MAX);
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(Math, SeedSumsWrapAndCountersStop)
{
    // INT_MAX + 57 is 2^31 + 56, and taking away 2^32 leaves INT_MIN + 56.
    EXPECT_EQ(Wrap(INT_MAX + 57LL), INT_MIN + 56);
    EXPECT_EQ(Wrap(-1LL - (1LL << 32)), -1);
    EXPECT_EQ(SaturatedSum(INT_MAX - 1, 5), INT_MAX);
    EXPECT_EQ(SaturatedSum(INT_MIN + 1, -5), INT_MIN);
}

TEST(Math, DirectionsOfNothingAreZero)
{
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(Normalized(Vec2(1e-7f, 0)), Vec2(0));
    EXPECT_EQ(AngleAxis(30, Vec3(0)), Quat());
    EXPECT_EQ(LookRotation(Vec3(0)), Quat());
}

TEST(Math, EulerAnglesTurnZThenXThenYAndReadBackInAFullTurn)
{
    // Turning about X first sends forward to down, which the turn about Y leaves alone. The
    // opposite order would end at right.
    const Vec3 turned = Euler(90, 90, 0) * Axis::forward;
    EXPECT_LT(glm::distance(turned, Vec3(0, -1, 0)), 1e-6f);
    EXPECT_LT(glm::distance(Euler(0, 0, 90) * Axis::right, Axis::up), 1e-6f);
    EXPECT_LT(glm::distance(ToEuler(Euler(-10, -90, 370)), Vec3(350, 270, 10)), 1e-3f);
    EXPECT_EQ(ToEuler(Quat()), Vec3(0));
}

} // namespace
} // namespace engine
