/*
 * Keeps the state of one battle and resets most of it in OnStartBattle, while OnEnterArea gives
 * back drained size and readies the doors and flowers for the next area. During unpaused battle,
 * Update watches whether the ship still gets ahead and draws the booster badges. The pooled fund
 * outlasts a battle and is emptied by a withdrawal or on leaving the universe.
 */
#include "game/BattleManager.h"

#include "audio/AudioManager.h"
#include "battle/Items.h"
#include "game/GameController.h"
#include "game/ProgressIndicator.h"

namespace outgrow {

REGISTER_COMPONENT(BattleManager);

namespace {

constexpr float stuckDuration = 10;
constexpr float countdownSeconds = 10;
/// Smaller numbers stay opaque.
constexpr int lowestFadingCount = 4;
constexpr float fadedCountAlpha = 0.25f;
constexpr float minFlowerTime = 12;
constexpr float maxFlowerTime = 24;

} // namespace

void BattleManager::Awake()
{
    Instance = this;
    last10SecLabelColor = last10secLabel->GetColor();
    last10secLabel->SetText("0");
    openingDoorUiImage->SetEnabled(false);
}

void BattleManager::Update()
{
    if (!IsInBattleNow())
        return;
    CheckStack();
    DrawBoosterTimers();
}

bool BattleManager::IsInBattleNow()
{
    return GameController::gameState == GAME_STATE::Battle && !GameController::hasBattlePaused &&
           !GameController::isWarmingUpApp;
}

bool BattleManager::HasKilledLastBoss()
{
    return GameController::univProgress.isBossKillRewarded[GameController::goalMetasectorIndex_Univ];
}

void BattleManager::OnStartBattle()
{
    startedZoneIndex_Battle = GameController::startMetaSectorIndexPlayerSelected;
    last10secLabel->SetEnabled(false);
    drainedSize = 0;
    InitBoost();
    hasReturnedAlive = false;
    openingDoorUiImage->SetEnabled(false);
    InitFlowerTime();
}

void BattleManager::OnEnterArea()
{
    RecoverDrainedSize();
    SetBuildingDoorStatus(false);
    InitFlowerTime();
}

void BattleManager::CheckStack()
{
    const int progress = ToInt(ProgressIndicator::metaSectorProgressValue_MSec * 100);
    // Progress is compared in whole percent, so a ship that creeps on within one percent still
    // counts as waiting. A boss map keeps the wait at zero, and hasStuck stays false there;
    // CanBuildDoor asks for the boss map separately.
    if (progress != prevProgress || GameController::isBossMap) {
        stackWait = 0;
        prevProgress = progress;
    } else {
        stackWait += Time::Delta();
    }
    hasStuck = stackWait > stuckDuration;
}

void BattleManager::InitFlowerTime()
{
    // Drawn anew for each battle and area, so the flowers begin somewhere between 12 and 24
    // seconds before the end.
    currentFlowerTime = Random::Float(minFlowerTime, maxFlowerTime);
}

void BattleManager::SetLast10SecText(float leftTime)
{
    // The clock stands still while a boss falls, and the number would hang over the cut-scene.
    last10secLabel->SetEnabled(leftTime < countdownSeconds && !GameController::isBossInDestruction);
    if (!last10secLabel->IsEnabled()) {
        // Forgetting the count lets the next countdown show its first number, even if it is the
        // one shown last.
        prevCount = 0;
        return;
    }
    // Rounded up, so 9.2 seconds read as 10 and the last second reads as 1. The text, fade and
    // click follow once per number, not once per frame.
    const int count = CeilToInt(leftTime);
    if (std::exchange(prevCount, count) == count)
        return;

    last10secLabel->SetText(std::to_string(count));
    // The old fade must end before the colour is restored, or it would go on dimming the new
    // number.
    countdownFade.Kill();
    last10secLabel->SetColor(last10SecLabelColor);
    if (count >= lowestFadingCount)
        countdownFade = Tweens::Fade(last10secLabel, fadedCountAlpha, 1).SetEase(Ease::InQuint);
    AudioManager::PlaySE("se_click_2");
}

void BattleManager::DrainSize()
{
    // A needed level of 6 takes 3 levels. A ship of size 3 would fall to 0, so it is held at 1 and
    // the battle ends.
    const int levels = GameController::myPow_Unv[POW_TYPE::Size].neededLv / 2;
    GameController::playerSizeLevel_InBattle -= levels;
    drainedSize += levels;
    if (GameController::playerSizeLevel_InBattle <= 0) {
        GameController::playerSizeLevel_InBattle = 1;
        GameController::BreakBattle(true);
    }
}

void BattleManager::RecoverDrainedSize()
{
    if (!HasBeenDrainedSize())
        return;
    // The exchange clears the debt as it is paid, so the same levels cannot come back twice.
    GameController::playerSizeLevel_InBattle += std::exchange(drainedSize, 0);
    Items::GeneratePowUpIconOnTarget(ItemType::SizeUp, *GameController::player, false);
    AudioManager::PlaySE("voice_sizeUp");
}

void BattleManager::DepositFund(double fund)
{
    pooledFund = std::min(pooledFund + fund, GameController::FUND_UPPER_LIMIT);
}

} // namespace outgrow
