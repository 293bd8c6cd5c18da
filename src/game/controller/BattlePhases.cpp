/*
 * Runs one battle as three routines in a fixed order, each of which sets battleSubstate, until the
 * last step puts it back to None. The middle one loops once a frame: it moves the clock, looks for
 * a break or a time-out, then draws the labels and tracks progress. Other code reaches that loop
 * through shared state, with rawTime_ExternalExtender for time and shouldBreakBattle for an early
 * end. The ending pays and saves before any story or fade, and only then clears the field. A
 * warm-up pass takes the same road, but is neither briefed, counted nor paid.
 */
#include "audio/AudioManager.h"
#include "battle/DemoBattle.h"
#include "core/FloatExtension.h"
#include "core/UtilityTool.h"
#include "economy/CoinShopMenu.h"
#include "game/BattleManager.h"
#include "game/BattleResult.h"
#include "game/GameCallbacks.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "game/controller/BattleFlow.h"
#include "results/DailyPlay.h"
#include "story/Caption.h"
#include "story/CoverScreen.h"
#include "story/Tutorial.h"

namespace outgrow {

/// One battle, from the launch until the menu is ready for the next.
Routine BattleFlow::Battle()
{
    co_await BattleStarting();
    co_await BattlePlaying();
    co_await BattleEnding();
}

Routine BattleFlow::BattleStarting()
{
    mainmenuSubstate = MAINMENU_SUBSTATE::None;
    battleSubstate = BATTLE_SUBSTATE::Starting;
    gameState = GAME_STATE::Battle;
    SetUpItems_DependingOn(isWarmingUpApp);
    GameController::SelectAndPlayBGM(isBossMap);
    initBattleDuration = GetBattleDurationInSeconds(Scaling::PerkedLevel(POW_TYPE::TimeExtend));
    winningStreak_Battle = 0;
    GameController::Set3DBattleUI(true);

    // During a warm-up the cover stays up, to hide the battle behind it.
    if (!isWarmingUpApp && CoverScreen::Instance->IsShowing())
        CoverScreen::Instance->Show(false);
    co_await GameController::CrossFadePanel(mainMenuPanel, battlePanel, FADE::inTarget);
    PrepareBattle::Instance->LaunchPlayer();
    if (!isWarmingUpApp)
        animatingUICanvas->SetEnabled(true);
    co_await NextFrame();
}

void BattleFlow::SetUpItems_DependingOn(bool isWarmup)
{
    // Raised before the loop begins, the break lets BattlePlaying make a single step and end
    // without a result. A battle in a cleared universe is cut as short, but is still counted
    // below.
    if (isWarmup || IsUniverseCleared())
        BreakBattle(false);
    if (isWarmup)
        return;
    ++stats.numberOfBattles;
    ++stats.battles_Univ;
    Tutorial::Instance->UpdateBattleTutorialData();
}

Routine BattleFlow::BattlePlaying()
{
    battleSubstate = BATTLE_SUBSTATE::Playing;
    canPauseBattle = !DemoBattle::IsPlaying();
    BattleManager::Instance->isHighScorePlay = false;
    // The loop must not begin before the sector it plays in has its pivot.
    co_await Until([] { return bool(SectorRing::setUppdSctrs.at(SectorRing::indexForSubsector0).pivot); });
    if (!isWarmingUpApp)
        co_await BriefPlayer();

    float timeLeft = initBattleDuration;
    bool isTimeUp = false;
    for (bool isOver = false; !isOver;) {
        timeLeft = RunClock(timeLeft);
        isOver = std::exchange(shouldBreakBattle, false);
        animatingUICanvas->SetEnabled(!isBossInDestruction && !isWarmingUpApp);

        // A boss that falls in the very last moment saves the battle.
        isTimeUp = isTimeUp && !isBossInDestruction;
        // The question comes a step after the time-out, so that the clock is seen at zero behind it.
        if (isTimeUp && !isOver) {
            // Traced with steps of 0.02 seconds and a time flow of 1: 0.01 falls to -0.01, is
            // drawn as 0 and sets isTimeUp. The next step reaches -0.02, is put back to 0 and
            // asks. A granted 30 seconds then makes the following step 29.98.
            timeLeft = 0;
            isTimeUp = false;
            co_await OfferContinue();
            if (!TakeContinue())
                isOver = shouldShowResultOnBreakBattle = true;
        } else if (timeLeft < 0 && !isBossInDestruction) {
            timeLeft = 0;
            isTimeUp = true;
        }

        GameController::DrawBattleLabels(timeLeft);
        TrackProgress();
        co_await NextFrame();
    }

    // The boosters end with the loop, so each lasts for one battle at most.
    CoinShopMenu::isItemTimerSlowerOn = false;
    CoinShopMenu::isItemScoreMultiplierOn = false;
    CoinShopMenu::isItemDamageMultiplierOn = false;
    canPauseBattle = false;
}

Routine BattleFlow::BriefPlayer()
{
    Tutorial::Instance->ShowAtBattleStart();
    co_await While([] { return Caption::Instance->IsDisplaying(); });
    CoinShopMenu::Instance->ActivateOneshots_BeforeBattle();
}

float BattleFlow::RunClock(float timeLeft)
{
    // With a bossTimerSlower of 2.5, a second on a boss map takes 0.4 from the clock, and adds as
    // little to the elapsed times.
    const float bossTimerDevider = isBossMap ? 1 / Scaling::bossTimerSlower : 1;
    // The clock stands still behind a shield, and also while a boss is being destroyed if no enemy
    // was visible in the frame before.
    if ((isTimerOn || !isBossInDestruction) && !BattleManager::Instance->IsShieldActive())
        timeLeft -= Time::Delta() * bossTimerDevider * TimeFlow();

    if (FloatExtension::Ne(rawTime_ExternalExtender, 0)) {
        // Scaled by the time flow, so that added seconds last as long as they say: at a flow of
        // 0.5, 10 seconds add 5 to the clock, which then loses 0.5 a second. The exchange makes
        // sure that they count once.
        timeLeft += std::exchange(rawTime_ExternalExtender, 0) * TimeFlow();
        if (timeLeft <= 0)
            AudioManager::PlaySE("se_dosun_1");
    }

    // Real time does not follow the time scale, so a pause has to be tested for here.
    if (!hasBattlePaused) {
        elapsedRealBattleTime += Time::RealDelta() * bossTimerDevider;
        elapsedrBattleTimeInCurrentMetasector += Time::RealDelta() * bossTimerDevider;
    }
    return timeLeft;
}

float BattleFlow::TimeFlow()
{
    // A zone flow of 1.2 and a booster ratio of 0.5 give 1.2 / 1.5, or 0.8 clock seconds to a
    // second.
    return timeFlowMultiplyer / TimerBoosterFactor();
}

float BattleFlow::TimerBoosterFactor()
{
    if (!CoinShopMenu::isItemTimerSlowerOn)
        return 1;
    return 1 + CoinShopMenu::BoosterRatio(CoinShopMenu::oneshotAdditionalTimeRatio_Univ);
}

Routine BattleFlow::OfferContinue()
{
    // BattlePlaying awaits this routine, so its clock does not move while the question is open.
    // TakeContinue reads the answer afterwards.
    if (!BattleResult::Instance->continueStat.CanAsk())
        co_return;
    BattleResult::Instance->Run(BattleResult::Instance->AskContinue());
    GameController::Set3DBattleUI(false);
    co_await Until([] { return BattleResult::Instance->continueStat.isDialogConfirmed; });
}

bool BattleFlow::TakeContinue()
{
    BattleResult::ContinueResult& answer = BattleResult::Instance->continueStat;
    if (!answer.shouldContinue)
        return false;
    // Passed on through the extender, so that the next RunClock adds it like other extensions; it
    // replaces whatever was pending there.
    rawTime_ExternalExtender = answer.additionalTime;
    answer.OnResumeBattle();
    GameController::Set3DBattleUI(true);
    return true;
}

void BattleFlow::TrackProgress()
{
    if (currentScore > highScore_Univ)
        BattleManager::Instance->isHighScorePlay = true;
    if (BattleManager::Instance->isHighScorePlay)
        highScore_Univ = currentScore;
    if (!IsUniverseCleared())
        highestSectorIndex_Univ = std::max(highestSectorIndex_Univ, sectorIndex);
    GameController::CountCoinCombos();
}

Routine BattleFlow::BattleEnding()
{
    battleSubstate = BATTLE_SUBSTATE::Ending;
    // The state is already that of the menu while the result shows, but isStartPressed still
    // refuses a new start until FinishEndingBattle.
    gameState = GAME_STATE::MainMenu;
    GameCallbacks::ExecuteWhenExit_GameState_Battle();

    // The demo's end deletes or resets everything, and the warm-up earns nothing.
    isBattleUnpaid = !isWarmingUpApp && !DemoBattle::IsPlaying();
    if (std::exchange(shouldShowResultOnBreakBattle, false)) {
        BattleResult::Instance->Run(BattleResult::Instance->Result());
        co_await Until([] { return BattleResult::Instance->isResultConfirmed; });
    }
    PayBattle();
    // A story that the game quits under would count as told.
    const bool isQuitting = Device::Current().IsQuitRequested();
    if (!isWarmingUpApp && !isQuitting && !DailyPlay::IsCompetition() &&
        (IsUniverseCleared() || universeNumber_Univ == 0))
        co_await CoverScreen::Instance->TellStory();

    GameController::Set3DBattleUI(false);
    // A warm-up pass must not use up a rented ship.
    PrepareBattle::Instance->EjectPlayer(!isWarmingUpApp);
    AudioManager::PlaySE("bgm_gameclear_1");
    // Runs beside this routine, so the field is cleared while the panels fade; the wait further
    // down holds the end back until they are done.
    Instance->Run(GameController::CrossFadePanel(mainMenuPanel, battlePanel, FADE::toBase));
    SettleBattle();
    animatingUICanvas->SetEnabled(false);

    co_await While([] { return isCrossFadingPanels; });
    FinishEndingBattle();
}

/// Pays out and counts all that an ordinary battle earned, and saves it, in the frame in which its result is confirmed:
/// a quit or a kill keeps the whole battle or none of it.
void BattleFlow::PayBattle()
{
    // The exchange makes a second call harmless, and turns away warm-ups and demos, for which the
    // flag was never raised.
    if (!std::exchange(isBattleUnpaid, false))
        return;
    // Their coins fly once any story is over.
    GameController::PayBattleCoins();
    // Comes before the results are written, since a new zone sets battleTime_currentMsec to zero.
    // After 300 seconds in the old zone, a battle of 60 that reaches a new one leaves 60; in the
    // other order it would leave 0.
    CountLosingStreak();
    WriteBattleResults();
    if (IsUniverseCleared() && stats.battles_Univ == 1) {
        gameProgress.firstFlightClear_InRarityIndex[Rarity_Univ()] = true;
        GameController::SaveGameProgress();
    }
    GameController::Save();
}

/// Clears the field for the next battle.
void BattleFlow::SettleBattle()
{
    GameController::ShowPaidBattleCoins();
    GameController::AbortAllSectors();
    FinishItems_DependingOn(isWarmingUpApp);

    SelectStartZone(CurrentZoneIndex());
    sectorIndex = GetSubSec0SectorIndexFromMetaSecIndex(startMetaSectorIndexPlayerSelected);
    // A paid battle's score is in the fund by now; cleared any earlier, it would have added
    // nothing.
    currentScore = 0;
    GameController::Save();
}

void BattleFlow::CountLosingStreak()
{
    // A battle counts as lost if the highest zone is still the one being tried. Three such battles
    // in zone 4 raise the streak by 3, and one that reaches zone 5 sets it to 0.
    if (currentTryingMetasectorIndex == HighestMetaSectorIndex_Univ()) {
        ++univProgress.losingStreak_Msec;
        return;
    }
    currentTryingMetasectorIndex = HighestMetaSectorIndex_Univ();
    univProgress.losingStreak_Msec = 0;
    battleTime_currentMsec = {};
}

void BattleFlow::FinishItems_DependingOn(bool isWarmup)
{
    if (isWarmup) {
        isFirsttimeAfterWarmingUp = true;
    } else if (DemoBattle::IsPlaying()) {
        // PayBattle skips a demo, so its streak is counted here instead.
        CountLosingStreak();
        DemoBattle::Instance->Play(false);
        // After the reset, since the demo's coins are the first fund of the universe that follows.
        GameController::AddBattleCoinsToFund();
    }
}

void BattleFlow::WriteBattleResults()
{
    GameController::AddFund(currentScore);
    const TimeSpan duration = TimeSpan::FromSeconds(elapsedRealBattleTime);
    statTotalBattleTime += duration;
    battleTime_currentMsec += duration;
    // The battle that cleared the universe was added to its time when the memento was made.
    if (!IsUniverseCleared()) {
        totalbattleTime_Univ += duration;
    } else if (gameProgress.reachedMetasectorIndex < goalMetasectorIndex_Univ) {
        gameProgress.reachedMetasectorIndex = goalMetasectorIndex_Univ;
        GameController::SaveGameProgress();
    }
    // Zero stands for not yet recorded, so later battles leave the first duration alone.
    if (univProgress.firstBattleDuration == 0)
        univProgress.firstBattleDuration = elapsedRealBattleTime;
    statLatestBattleDateUTC = DateTime::UtcNow();
}

void BattleFlow::FinishEndingBattle()
{
    // Cleared before the callbacks run, so that a start requested from one of them is not refused,
    // nor taken for another warm-up.
    isStartPressed = isJustAfterUniverseGen = isWarmingUpApp = false;
    ResetTimeScale();
    battleSubstate = BATTLE_SUBSTATE::None;
    GameCallbacks::ExecuteWhenExit_BattleSubState_Ending();
}

} // namespace outgrow
