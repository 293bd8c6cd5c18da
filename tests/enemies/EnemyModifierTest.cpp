/*
 * Holds the formulas for burst sizes, hit points, body scale and score payments to known values,
 * without running a battle. Those for hit points depend on the static goal in GameController, so
 * the tests set it before they ask.
 */
#include "enemies/EnemyModifier.h"

#include "enemies/Bounty.h"
#include "engine/math/Exact.h"
#include "game/GameController.h"

namespace outgrow {
namespace {

using enum EnemyRank;
using enum ZoneDifficulty;

TEST(EnemyModifier, BurstsAreCountedInSinglePrecision)
{
    const std::tuple<int, EnemyRank, ZoneDifficulty, int> cases[] = {
        {2, Normal, D0VeryEasy, 0},  {20, Normal, D0VeryEasy, 7}, {1, Normal, D2Normal, 1},
        {10, Normal, D2Normal, 7},   {3, MidBoss, D3Hard, 4},     {3, Normal, D6Maniac, 4},
        {3, Normal, D7Ulitimate, 5}, {2, Boss, D7Ulitimate, 7},   {10, Normal, D7Ulitimate, 14},
    };
    for (const auto& [count, rank, difficulty, expected] : cases)
        EXPECT_EQ(EnemyModifier::GetbulletsPerBurst_ModifiedNum(count, rank, difficulty), expected) << count;
}

TEST(EnemyModifier, OnlyHigherRanksFollowTheDifficulty)
{
    GameController::goalMetasectorIndex_Univ = 20;
    constexpr double rarityFactor = 3;
    const auto ordinary = EnemyModifier::GetHpAndScale(Normal, D7Ulitimate, 5);
    EXPECT_DOUBLE_EQ(ordinary.hitPoints, 5 * rarityFactor);
    EXPECT_EQ(ordinary.bodyScale, 1);
    EXPECT_DOUBLE_EQ(EnemyModifier::GetHpAndScale(MidBoss, D4VeryHard, 5).hitPoints, 2 * 32 * 2 * rarityFactor);
    // The products come to 384 for the MidBoss and 491.52 for the Boss. Neither contains the 5
    // that was passed in, unlike the ordinary enemy's 15.
    const auto boss = EnemyModifier::GetHpAndScale(Boss, D0VeryEasy, 5);
    EXPECT_DOUBLE_EQ(boss.hitPoints, 2 * 128 * 0.64 * rarityFactor);
    EXPECT_FLOAT_EQ(boss.bodyScale, 3.85f);
    EXPECT_NEAR(EnemyModifier::LastBossHpMultiplier(20), 4, 0.001);
    EXPECT_EQ(EnemyModifier::LastBossHpMultiplier(19), 1);
}

// The goal boss's hit points are compared between players of a universe, so no maths library may round them its own
// way.
TEST(EnemyModifier, TheLastBossGrowsByCorrectlyRoundedPowers)
{
    for (int goal = EnemyModifier::firstLastBossZone; goal <= Balance::MAX_METASECTOR_INDEX; ++goal) {
        GameController::goalMetasectorIndex_Univ = goal;
        // The exact comparison below means something only if the reference value is itself beyond
        // doubt, which `isCertain` reports.
        const engine::Rounding power = engine::PowRounding(EnemyModifier::lastBossHpPerZone, goal);
        EXPECT_TRUE(power.isCertain) << goal;
        EXPECT_EQ(EnemyModifier::LastBossHpMultiplier(goal), power.value) << goal;
    }
}

TEST(Bounty, HitsAndDeathTogetherPayTheScore)
{
    // Hits pay at a rate of 20 for the whole health: 0.75 gives 15 and 0.5 gives 10. The first hit
    // would be worth 0.2; it pays nothing and is not added to the next. After 15 + 10 = 25, the
    // death still has 75 to pay.
    Bounty bounty(100);
    EXPECT_EQ(bounty.TakeForHit(0.01), 0);
    EXPECT_DOUBLE_EQ(bounty.TakeForHit(0.75), 15);
    // A healed enemy can overdraw the pile, but only once.
    EXPECT_DOUBLE_EQ(bounty.TakeForHit(0.5), 10);
    EXPECT_EQ(bounty.TakeForHit(0.5), 0);
    EXPECT_DOUBLE_EQ(bounty.Remaining(), 75);
}

} // namespace
} // namespace outgrow
