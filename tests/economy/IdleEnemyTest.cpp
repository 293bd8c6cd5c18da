/*
 * Follows the idle enemy's money from damage to the fund, and the earnings that build up while the
 * player is away. The tests write straight into the saved enemy data, then drive the enemy through
 * GetDamage, the pause callback or the menu's buttons. Frames have to run after a hit before the
 * fund shows its payment.
 */
#include "economy/IdleEnemy.h"

#include "core/UtilityTool.h"
#include "core/components/VfxCube.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

using IdleTarget = GameTest;

IdleEnemyData& data = GameController::univProgress.idleEnemyData;

TEST_F(IdleTarget, PaysInLumpsAndKeepsTheRestForTheLastShot)
{
    Press("MainMenu/Start");
    RunFrames(5);
    // Equal health and stock make one point of damage worth one coin. The first 50 pay nothing
    // yet, 150 in total release 112.5, which is three quarters of their worth, and the fatal shot
    // pays out the rest. Its excess damage earns nothing beyond the stock of 1000.
    data.initHp = data.currentHp = data.initScoreStock = data.currentScoreStock = 1000;
    const double before = GameController::Fund_Univ;
    for (const auto& [damage, paid] : {std::pair{50.0, 0.0}, {100, 112.5}, {5000, 1000}}) {
        EXPECT_TRUE(IdleEnemy::Instance->GetDamage(damage));
        RunFrames(1);
        EXPECT_DOUBLE_EQ(GameController::Fund_Univ - before, paid);
    }
    EXPECT_FALSE(IdleEnemy::Instance->GetDamage(1));

    // A beaten enemy takes no more hits until two fades have passed, and then returns with full
    // health.
    RunSeconds(2 * GameController::FadeTime() + 0.1f);
    EXPECT_EQ(data.state, IdleEnemy::STATE::ShowUp);
    EXPECT_EQ(data.currentHp, data.initHp);
    EXPECT_TRUE(RunUntil([] { return data.currentHp < data.initHp; }, 600)) << "the ship's shots reach it";
}

TEST_F(IdleTarget, ItsPaymentsAndTheIdleEarningsFlyToTheFundCounter)
{
    const Vec3 target = GameController::FundDisplayerWorldPos();
    const auto isArriving = [&] {
        return std::ranges::any_of(Scene::FindAll<VfxCube>(), [&](Ref<VfxCube> sprite) {
            const Vec3 place = sprite->Owner().Position();
            // Height is ignored, so a sprite counts as arriving once it is within 0.2 of the
            // counter on the x and z axes.
            return glm::distance(Vec2(place.x, place.z), Vec2(target.x, target.z)) < 0.2f;
        });
    };
    Press("MainMenu/Start");
    RunFrames(5);
    data.initHp = data.currentHp = data.initScoreStock = data.currentScoreStock = 1000;
    IdleEnemy::Instance->GetDamage(5000);
    EXPECT_TRUE(RunUntil(isArriving, 3 * framesPerSecond));

    data.idleFund = 1e6;
    RunFrames(2);
    Press("IdleFund");
    EXPECT_TRUE(RunUntil(isArriving, 3 * framesPerSecond));
}

TEST_F(IdleTarget, EarnsWhileAwayButNotWhenTheClockIsSetBack)
{
    const auto returnAfter = [](double hours) {
        // Moving the saved date back has the effect of time away without touching the device
        // clock. Negative hours put that date in the future, which must leave the earnings as they
        // were.
        data.saveDateUtcString = UtilityTool::UtcDateToString(DateTime::UtcNow() - TimeSpan::FromHours(hours));
        IdleEnemy::Instance->OnApplicationPause(false);
    };
    returnAfter(300);
    const double earned = data.idleFund;
    EXPECT_NEAR(earned, 600 * GameController::PerkedBattleCoinValue(), earned / 1000);
    returnAfter(-48);
    EXPECT_EQ(data.idleFund, earned);

    const double before = GameController::Fund_Univ;
    RunFrames(2);
    Press("IdleFund");
    // Relaunching straight after the press shows that the payment is kept even if its sprites have
    // not landed.
    Relaunch();
    EXPECT_NEAR(GameController::Fund_Univ - before, earned, 1);
    EXPECT_LT(data.idleFund, earned / 100);
}

} // namespace
} // namespace outgrow
