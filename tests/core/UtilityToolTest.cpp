#include "core/UtilityTool.h"
#include "core/FloatExtension.h"
#include "tests/support/EngineTest.h"

namespace outgrow {
namespace {

using namespace UtilityTool;
using UtilityToolTest = EngineTest;

TEST(FloatExtension, ToleratesAboutOneUnitInTheLastPlace)
{
    using namespace FloatExtension;
    EXPECT_TRUE(Eq(1.0f, 1 + 0x1p-23f));
    EXPECT_TRUE(Ne(1.0f, 1 + 0x1p-22f));
    EXPECT_TRUE(Eq(2.0f, 2 + 0x1p-22f));
    EXPECT_TRUE(Ne(1.0, 1 + 0x1p-52));
    EXPECT_TRUE(Eq(0.1 + 0.2, 0.3));
    EXPECT_FALSE(Eq(NAN, NAN) || Ne(NAN, 1));
}

TEST_F(UtilityToolTest, BoltColoursStepThroughTheirBandOfHues)
{
    for (const auto& [level, hue] : {std::pair{9, 0.548f}, {10, 0.592f}, {20, 0.636f}, {30, 0.360f}})
        EXPECT_NEAR(GetHueShited_BrightnessAssigned_BulletColor(level, 0, 1).ToHsv().h, hue, 0.001f);
    EXPECT_EQ(ShiftColorHue(Color::red.WithAlpha(0.5f), 0.5f), Color::cyan.WithAlpha(0.5f));
}

TEST_F(UtilityToolTest, StageTestsExcludeTheirEdges)
{
    EXPECT_FALSE(IsInBoundary({5.625f, 0, 0}, 0));
    EXPECT_TRUE(IsEnemyInBoundary({0, 0, -5.9f}, 0));
    EXPECT_TRUE(IsBulletInCollisionBoundary({7, 0, 0}));
    EXPECT_FALSE(IsBulletInCollisionBoundary({0, 0, -5}));
    EXPECT_FALSE(HasEnemyPassedBy({0, 0, 21}, 0));
    EXPECT_TRUE(HasEnemyPassedBy({0, 0, 21.5f}, 0));
}

TEST_F(UtilityToolTest, TheFirstUniverseHasItsGoalWithoutADraw)
{
    Random::Seed(5);
    EXPECT_EQ(GetGoalMsecIdFrom(0), 1);
    EXPECT_EQ(Random::Value(), RandomStream(5).Value());
    for (int universe = 1; universe < 100'000; ++universe) {
        const int goal = GetGoalMsecIdFrom(universe);
        ASSERT_TRUE(goal >= 1 && goal <= 34) << universe;
    }
}

TEST_F(UtilityToolTest, TheDailyRunTurnsOverAtThreeUtc)
{
    device.clock = DateTime(2026, 12, 31, 2, 59, 59).AsUtc();
    EXPECT_EQ(GetDailyRunEndDateTime(), DateTime(2026, 12, 31, 3));
    device.clock = device.clock.AddSeconds(1);
    EXPECT_EQ(GetDailyRunEndDateTime(), DateTime(2027, 1, 1, 3));
    EXPECT_EQ(GetDailyRunEndDateTime(1), DateTime(2026, 12, 31, 3));
    EXPECT_EQ(GetInitStateSeedToday(2), 2027001 + 2 * 9973);
    EXPECT_FALSE(DateStringToUtcDate(UtcDateToString(GetDailyRunEndDateTime())).IsUtc());
}

TEST_F(UtilityToolTest, AnUnreadableDateIsNow)
{
    for (const char* text : {"", "soon", "12.5", "99999999999999999999", "4000000000000000000"})
        EXPECT_EQ(DateStringToUtcDate(text), DateTime::UtcNow()) << text;
}

} // namespace
} // namespace outgrow
