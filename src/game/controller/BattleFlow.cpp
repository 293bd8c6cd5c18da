/*
 * Carries a start request through its refusals and waits, puts the shared battle state back to its
 * start, and then hands over to the Battle routine. An ordinary start and the warm-up pass share
 * this path and part at isWarmingUpApp: the first waits for the preparation screen and ejects the
 * ship, the second shows the cover. isStartPressed is the lock between requests: StartRoutine sets
 * it, releases it on both later early exits, and otherwise leaves it set until FinishEndingBattle
 * clears it.
 */
#include "game/controller/BattleFlow.h"

#include "audio/AudioManager.h"
#include "battle/CoinFall.h"
#include "battle/DemoBattle.h"
#include "battle/EnemyDensity.h"
#include "game/GameCallbacks.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "player/BaseBullet.h"
#include "story/CoverScreen.h"
#include "story/HelpManager.h"

namespace outgrow {
namespace {

constexpr float secondsBeforeWarmUp = 1;
/// The first battles are left for the player to shop before.
constexpr int battlesBeforeAutoPowUp = 2;

} // namespace

void BattleFlow::PressStart()
{
    Instance->Run(StartRoutine());
}

void BattleFlow::WarmUpAfterGeneratingUniv()
{
    // Both flags have to stand before the delayed start: isWarmingUpApp lets ShouldStopStarting
    // pass even during a cross-fade, and sends StartRoutine to the cover.
    isJustAfterUniverseGen = true;
    isWarmingUpApp = true;
    Tweens::After(Instance, secondsBeforeWarmUp, [] {
        isFirstTimeAfterUniverseGenerated = false;
        PressStart();
    }).OnRealTime();
}

Routine BattleFlow::StartRoutine()
{
    if (ShouldStopStarting())
        co_return;
    isStartPressed = true;
    co_await Until([] { return battleSubstate == BATTLE_SUBSTATE::None; });
    if (gameState != GAME_STATE::MainMenu) {
        isStartPressed = false;
        co_return;
    }

    if (isWarmingUpApp) {
        co_await ShowWarmUpCover();
    } else {
        co_await While(PrepareBattle::IsPreparingBattle);
        // The exchange uses up the abort, so that one cancelled preparation stops one start and
        // not the next as well.
        if (std::exchange(PrepareBattle::Instance->hasAborted, false)) {
            isStartPressed = false;
            co_return;
        }
        co_await ClearStageForLaunch();
    }
    Launch();
}

Routine BattleFlow::ShowWarmUpCover()
{
    // A warm-up pass does not raise numberOfBattles, so the opening story stays due until a
    // counted battle has begun.
    const MSEC story = stats.numberOfBattles == 0 ? MSEC::Beginning : MSEC::None;
    CoverScreen::Instance->Show(true, CoverScreen::maxStoryDuration, story);
    // The opening story leads into the demo battle, so the warm-up pass and the menu that starts the demo stay behind
    // the cover, and the demo's start lifts it.
    if (story == MSEC::Beginning)
        co_await CoverScreen::Instance->WaitForReader(CoverScreen::maxStoryDuration, story);
    else
        co_await CoverScreen::Instance->WaitTapForADuration(CoverScreen::maxStoryDuration, story);
    if (isJustAfterUniverseGen)
        co_await Seconds(2 * FadeTime());
}

Routine BattleFlow::ClearStageForLaunch()
{
    // The menu fades out before the demo, unless the cover hides it.
    if (DemoBattle::IsPlaying() && !CoverScreen::Instance->IsShowing())
        co_await Seconds(2 * FadeTime());
    PrepareBattle::Instance->EjectPlayer(false);
    co_await Seconds(FadeTime());
    BaseBullet::AnimateAll();
}

void BattleFlow::Launch()
{
    // numberOfBattles is raised later, in SetUpItems_DependingOn, so here it counts earlier
    // battles: it is 0 and 1 at the first two launches, and the third is the first to buy.
    if (gameProgress.isAutoPowUp && stats.numberOfBattles >= battlesBeforeAutoPowUp)
        GameController::PowUpAll();
    GameController::prevPlayerSizeLevel = playerSizeLevel_InBattle;
    SetUp_Battle(false);
    HelpManager::Instance->SetHelpMode(false);
    GameController::PRNG_GenerateSectors();
    Instance->Run(Battle());
    GameCallbacks::ExecuteWhenStartBattle();
    GameCallbacks::ExecuteWhenEnterZone();
    AudioManager::PlaySE("se_byuin");
    AudioManager::PlaySE("jump_1");
}

void BattleFlow::SetUp_Battle(bool isAwake)
{
    GameController::ApplyTotalPerksToUniverse();
    ResetTimeScale();
    gameState = GAME_STATE::MainMenu;

    hasBattlePaused = isPlayerControllable = false;
    isBossMap = isBossInDestruction = false;
    isNewSectorRequested = isGoingToSetSectorAtLateUpdate = isAnySectorChangingScale = false;
    // Drops any break requested earlier, so this has to run before Battle, whose warm-up raises
    // the flag anew.
    shouldBreakBattle = shouldShowResultOnBreakBattle = false;
    isAnyEnemyVisibleInScreen = isAnyEnemyWorkingInScreen = isConfirmedAnyEnemyWorkingInScreen = true;
    workingEnemyNum = scheduledBattleCoinNum = 0;
    rawTime_ExternalExtender = elapsedRealBattleTime = elapsedrBattleTimeInCurrentMetasector = 0;
    additionalCriticalRate_InBattle = 0;
    tempCriticalDamageMultiplier_InBattle = 1;

    CoinFall::InitCube();
    if (!isAwake) {
        GameController::GetScoreMultiplier();
        EnemyDensity::InitializeAverageEnemyLifetime();
    }
    GameController::UpdateBattlePowerParams();
    // One below the current sector, such as 9 for sector 10, so the two differ when the battle
    // begins.
    GameController::prevSecNum = sectorIndex - 1;
    GameController::isFirstScaleChangeInThisBattle = true;
    GameController::InitializeCoinCombos();
    GameController::ShowFundAtOnce();
    GameController::ResetBattleLabels();
}

void BattleFlow::BreakBattle(bool withResult)
{
    // Only leaves a request: BattlePlaying takes it after its next RunClock, then still draws the
    // labels and tracks progress once before it leaves the loop.
    shouldBreakBattle = true;
    shouldShowResultOnBreakBattle = withResult;
}

float BattleFlow::GetBattleDurationInSeconds(int lv)
{
    // Growth sets in above neededLv. If that is 10, level 10 gives 10 seconds plus the least
    // duration, while level 12 has a surplus of 2 and multiplies its 12 by the clamped second
    // power.
    const int surplus = lv - myPow_Unv[POW_TYPE::TimeExtend].neededLv;
    const float growth = surplus > 0 ? Scaling::FloatClampedPow(Scaling::timeExtendByLevel_Univ, surplus) : 1;
    return static_cast<float>(lv) * growth + Scaling::leastBattleDuration_Univ;
}

} // namespace outgrow
