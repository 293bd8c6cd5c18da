/*
 * Runs real battles and checks boosters, the shield, size drain, the progress bar and the damage
 * meter. The fixture launches a battle, extends its time and holds it in its sector; tests then
 * call the manager or set the game's static state, let time pass and read the outcome. Play
 * follows the game's clock, while RunSeconds is used where that clock is paused.
 */
#include "game/BattleManager.h"

#include "game/DpsCounter.h"
#include "game/PauseAndResumeBattle.h"
#include "game/ProgressIndicator.h"
#include "player/PlayerController.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

using Game = GameController;

/// A battle with plenty of time, whose sector never ends.
class BattleManagerTest : public GameTest {
protected:
    BattleManagerTest()
    {
        LaunchBattle();
        Game::rawTime_ExternalExtender = 1000;
    }

    void RunFrame() override
    {
        // Clearing the request before the frame runs keeps the battle from moving on to another
        // sector.
        Game::isNewSectorRequested = false;
        GameTest::RunFrame();
    }

    /// On the battle's clock, which slows down while nobody steers.
    void Play(double seconds)
    {
        const double end = Time::Now() + seconds;
        // The bound keeps a clock that stands still from hanging the test. A failure here leaves
        // only this helper, and the calling test carries on.
        ASSERT_TRUE(RunUntil([&] { return Time::Now() >= end; }, 600 * framesPerSecond));
    }

    static BattleManager& Battle() { return *BattleManager::Instance; }
};

TEST_F(BattleManagerTest, ASecondBoosterProlongsTheFirstAndPausesDoNotCount)
{
    const int grade = Game::playerWeaponGradeLevel_InBattle;
    Battle().StartBooster(ItemType::SizeUp);
    EXPECT_EQ(Game::playerWeaponGradeLevel_InBattle, grade);

    Battle().StartBooster(ItemType::BoostWeaponGrade);
    Battle().StartBooster(ItemType::BoostWeaponGrade);
    // The second start adds time, not another rise in grade.
    EXPECT_EQ(Game::playerWeaponGradeLevel_InBattle, grade + 12);
    PauseAndResumeBattle::Instance->Pause();
    RunSeconds(5);
    PauseAndResumeBattle::Instance->Resume();
    // The boost lasts between 59 and 61 seconds of play. Had the five paused seconds counted, its
    // indicator would already be off at the first check.
    Play(59);
    EXPECT_TRUE(PlayerController::Instance->boostIndicatorObj->IsActiveSelf());
    Play(2);
    EXPECT_FALSE(PlayerController::Instance->boostIndicatorObj->IsActiveSelf());
}

TEST_F(BattleManagerTest, TheShieldEndsWithTheBattle)
{
    EXPECT_FALSE(Battle().IsShieldActive());
    Battle().StartBooster(ItemType::BoostShield);
    EXPECT_TRUE(PlayerController::Instance->IsInvincible());
    EXPECT_TRUE(Caption::Instance->IsDisplaying());
    LeaveBattle();
    // Launching anew must not bring back the shield that was still running when the last battle
    // was left.
    LaunchBattle();
    EXPECT_FALSE(Battle().IsShieldActive());
    EXPECT_FALSE(PlayerController::Instance->shieldObj->IsActiveSelf());
}

TEST_F(BattleManagerTest, DrainedSizeComesBackInTheNextAreaUnlessNoneIsLeft)
{
    Game::myPow_Unv[POW_TYPE::Size].neededLv = 5;
    Game::playerSizeLevel_InBattle = 5;
    Battle().DrainSize();
    Battle().DrainSize();
    EXPECT_EQ(Game::playerSizeLevel_InBattle, 1);
    Battle().OnEnterArea();
    EXPECT_EQ(Game::playerSizeLevel_InBattle, 5);

    // This drain also leaves a level of 1, as the two above did, but here it costs the ship its
    // last size and the battle ends. The level alone does not tell the two cases apart.
    Game::playerSizeLevel_InBattle = 2;
    Battle().DrainSize();
    RunFrames(3);
    EXPECT_EQ(Game::playerSizeLevel_InBattle, 1);
    EXPECT_EQ(Game::battleSubstate, BATTLE_SUBSTATE::Ending);
}

TEST_F(BattleManagerTest, TheBarWaitsAtTheEndOfAnAreaUntilTheShipCountsAsStuck)
{
    Play(13);
    // The bar waits at 98 percent of the first third, about 0.327, and no door may be built until
    // the wait is long enough to count as stuck.
    EXPECT_NEAR(ProgressIndicator::metaSectorProgressValue_MSec, 0.98f / 3, 0.001f);
    EXPECT_EQ(ProgressIndicator::MetaSectorProgressValue_HighestMSec(),
              ProgressIndicator::metaSectorProgressValue_MSec);
    EXPECT_FALSE(Battle().CanBuildDoor());
    Play(10);
    EXPECT_TRUE(Battle().HasStuckInProgress());

    // The boss map lies at the far end, which the icon glides to.
    Game::sectorIndex = Game::bossSectorInterval_Univ;
    Play(0.5);
    EXPECT_FALSE(Battle().HasStuckInProgress());
    // Half a second into the glide the bar has gained 64 / 376, about 0.170, and stands near
    // 0.497.
    EXPECT_NEAR(ProgressIndicator::metaSectorProgressValue_MSec, 0.98f / 3 + 64.0f / 376, 0.01f);
}

TEST_F(BattleManagerTest, TheMeterSpreadsOneHitOverTheFollowingSeconds)
{
    Play(1.5);
    DpsCounter::Submit(1e9);
    Play(1.1);
    // The record takes the hit in full, while the displayed value below only approaches it and
    // then fades away.
    EXPECT_NEAR(Game::univProgress.maxDps_Univ, 1e9, 1e3);
    Play(1.1);
    EXPECT_GT(DpsCounter::Instance->DisplayingDPS(), 1e8);
    EXPECT_LT(DpsCounter::Instance->DisplayingDPS(), 1e9);
    Play(10);
    EXPECT_LT(DpsCounter::Instance->DisplayingDPS(), 1e3);
}

} // namespace
} // namespace outgrow
