/*
 * Pins the numbers by which the game gets harder and the player stronger. The tests write a
 * position or level into static fields and compare the resulting multiplier with one worked out by
 * hand. Growth is counted in units, five of which multiply hit points by 8. DifficultyAt sets up a
 * universe and clears the old difficulty before it asks for one.
 */
#include "economy/CoinShopMenu.h"
#include "game/GameController.h"
#include "tests/support/EngineTest.h"

namespace outgrow {
namespace {

using Game = GameController;

class ScalingTest : public EngineTest {
protected:
    ScalingTest()
    {
        Game::universeNumber_Univ = 1;
        Game::SetStaticFields();
    }

    static int DifficultyAt(int universe, int goal, int zone)
    {
        Game::universeNumber_Univ = universe;
        Game::goalMetasectorIndex_Univ = goal;
        Game::sectorIndex = Game::GetSubSec0SectorIndexFromMetaSecIndex(zone);
        // Must come before the question, or a difficulty settled for an earlier universe could be
        // returned.
        Game::ResetDifficulty_Univ();
        return static_cast<int>(Game::Difficulty_Msec());
    }
};

TEST_F(ScalingTest, SectorsFallIntoZonesWithBossMapsWeighingThree)
{
    const struct {
        int sector, zone, place, units;
    } cases[] = {{0, 0, 0, 0}, {3, 0, 3, 5}, {4, 1, 0, 6}, {6, 1, 2, 10}, {7, 2, 0, 11}, {106, 34, 0, 176}};
    // The units are the sector number plus 2 for each boss map up to it, which are the multiples
    // of 3: sector 6 gives 6 + 2 * 2 = 10, and sector 106 gives 106 + 2 * 35 = 176.
    for (const auto& expected : cases) {
        Game::sectorIndex = expected.sector;
        EXPECT_EQ(Game::CurrentZoneIndex(), expected.zone);
        EXPECT_EQ(Game::SubSectorIndex(), expected.place);
        EXPECT_EQ(Game::SecNumAffectedByBoss(), expected.units);
    }
}

TEST_F(ScalingTest, HitPointsAndScoreGrowEightfoldAZone)
{
    Game::sectorIndex = 3;
    EXPECT_NEAR(Game::GetHpMultiplier(), 8, 1e-4);
    EXPECT_NEAR(Game::GetScoreMultiplier(), 4, 1e-4);

    // The goal zone of the shortest universe is always of difficulty 1, which withholds a tenth of a unit a sector.
    Game::sectorIndex = 6;
    EXPECT_NEAR(Game::GetHpMultiplier(), 64 * 1.55, 1e-3);
    // Sector 6 is at place 2 of its zone, so 2 * 0.1 is taken off its 10 units: 0.5 * 8^1.96 is
    // about 29.4.
    const double score = 0.5 * std::pow(8, (10 - 0.2) / 5);
    EXPECT_NEAR(Game::GetScoreMultiplier(), score, 1e-3);

    Game::sectorIndex = 0;
    EXPECT_EQ(Game::GetScoreMultiplier(), 0.5);
    // Going back to sector 0 lowers the current multiplier, but the highest one stays.
    EXPECT_NEAR(Game::univProgress.highestScoreMultiplier_Univ, score, 1e-3);
}

TEST_F(ScalingTest, DifficultyKeepsToTheRangeOfTheRarity)
{
    for (int universe = 1; universe <= 200; ++universe) {
        EXPECT_EQ(DifficultyAt(universe, 1, 0), 0);
        EXPECT_EQ(DifficultyAt(universe, 1, 1), 1);
        EXPECT_THAT(DifficultyAt(universe, 12, 12), testing::AllOf(testing::Ge(1), testing::Le(3)));
        EXPECT_THAT(DifficultyAt(universe, 34, 5), testing::AllOf(testing::Ge(2), testing::Le(7)));
    }
}

TEST_F(ScalingTest, OnlyTheFirstLookAtAZonesDifficultyTouchesTheGenerator)
{
    DifficultyAt(77, 20, 4);
    Random::Seed(5);
    Game::Difficulty_Msec();
    // The next value must be the first one of seed 5. A repeated draw of the difficulty would have
    // moved the generator on.
    EXPECT_EQ(Random::Value(), RandomStream(5).Value());
}

TEST_F(ScalingTest, ADamageBoosterActsAtOnceAndStopsWhenItEnds)
{
    Game::playerShotDamageLevel_InBattle = 5;
    const double plain = Game::GetShotDamageMultiplier();
    EXPECT_NEAR(plain, 8, 1e-4);

    CoinShopMenu::oneshotAdditionalDamageRatio_Univ = 0.25f;
    CoinShopMenu::isItemDamageMultiplierOn = CoinShopMenu::isUsingExtraItem = true;
    // Both flags are on here. Below, only the damage flag goes off, and that alone must bring back
    // the plain value, with the ratio still set.
    EXPECT_EQ(Game::GetShotDamageMultiplier(), plain * 1.5);
    CoinShopMenu::isItemDamageMultiplierOn = false;
    EXPECT_EQ(Game::GetShotDamageMultiplier(), plain);
}

TEST_F(ScalingTest, BattleTimeGrowsFasterBeyondTheNeededLevel)
{
    Game::myPow_Unv[POW_TYPE::TimeExtend].neededLv = 3;
    Game::SetStaticFields();
    Game::leastBattleDuration_Univ = 30;
    EXPECT_FLOAT_EQ(Game::GetBattleDurationInSeconds(2), 32);
    // Up to the needed level of 3 a level adds one second. At that pace level 5 would give 35.
    EXPECT_FLOAT_EQ(Game::GetBattleDurationInSeconds(5), 37.398636f);
}

TEST_F(ScalingTest, PowersStopShortOfInfinity)
{
    // 1e400 is beyond a double and 1e40 beyond a float. The two functions stop at different caps:
    // a round figure below the double's limit, and the float's exact maximum.
    EXPECT_EQ(Game::DoubleClampedPow(10, 400), 9.999e300);
    EXPECT_EQ(Game::FloatClampedPow(10, 40), std::numeric_limits<float>::max());
}

} // namespace
} // namespace outgrow
