/*
 * Runs the uses of one battle skill as coroutines, and draws its remaining time or its refill. Use
 * puts the effect on through Buff and SetEffect, lets the clock run down frame by frame, and takes
 * the effect off at the end. The running uses share leftTime and currentActivatedNum, but each
 * remembers for itself whether its effect is on. What is added with one sign has to be removed
 * with the other, or the controller's battle values drift.
 */
#include "battle/SkillDescription.h"

#include "audio/AudioManager.h"
#include "battle/BattleItemManager.h"
#include "battle/Items.h"
#include "battle/PowIcon.h"
#include "core/UtilityTool.h"
#include "economy/GiftTimer.h"
#include "game/GameController.h"
#include "player/PlayerController.h"

namespace outgrow {

REGISTER_COMPONENT(SkillDescription);

namespace {

constexpr int hellfireLevels = 15;
constexpr float sharpShooterCriticalRate = 0.2f;
constexpr Color defaultTimerColor{0.8f, 0.8f, 0.8f, 0.5f};
constexpr int rarityCount = 8;
constexpr int refillDrawInterval = 7;

void StokeHellfire(int sign)
{
    // The level is kept within its limit, so the limit rises first and falls last.
    if (sign > 0)
        GameController::playerFireRateLevelUpperLim += hellfireLevels;
    GameController::SetPlayerFireRateLevel(GameController::playerFireRateLevel_InBattle + sign * hellfireLevels);
    if (sign < 0)
        GameController::playerFireRateLevelUpperLim -= hellfireLevels;
    BattleItemManager::currentHellfireNum += sign;
}

void SetEffect(ItemType skill, bool isActive)
{
    const int sign = isActive ? 1 : -1;
    switch (skill) {
    case ItemType::Skill_G_Growth:
        GameController::playerSizeLevel_InBattle += sign * (2 * GameController::myPow_Unv[POW_TYPE::Size].neededLv / 3);
        break;
    case ItemType::Skill_Hellfire: StokeHellfire(sign); break;
    case ItemType::Skill_Critical:
        // Rates add up and damage factors multiply: two uses give 0.4 more rate and four times the
        // damage, and halving twice brings the factor back exactly.
        GameController::additionalCriticalRate_InBattle += static_cast<float>(sign) * sharpShooterCriticalRate;
        GameController::tempCriticalDamageMultiplier_InBattle *= isActive ? 2 : 0.5f;
        break;
    case ItemType::Skill_SdwClone:
        if (isActive)
            PlayerController::Instance->CloneSelf();
        else
            PlayerController::Instance->DisposeOldestClone();
        break;
    case ItemType::Skill_G_Finger: BattleItemManager::AddGoldFinger(sign); break;
    default: break;
    }
}

} // namespace

Gift& SkillDescription::MyTimer() const
{
    return GameController::giftTimer->Stock(giftTimerName);
}

Ref<GiftObject> SkillDescription::MyTimerObject() const
{
    return GameController::giftTimer->ObjectOf(giftTimerName);
}

SkillLevel& SkillDescription::MySkillLevel() const
{
    return BattleItemManager::Instance->saveData.Of(type);
}

std::string SkillDescription::NextLevelText(SkillLevelType levelType) const
{
    const int next = MySkillLevel()[levelType] + 1;
    if (levelType == SkillLevelType::Duration)
        return "+" + NumberFormat::Percent(Facts().DurationSec(next) / CurrentDurationSec() - 1);
    if (levelType == SkillLevelType::Interval)
        return "-" + NumberFormat::Percent(1 - Facts().IntervalMin(next) / CurrentIntervalMin());
    return "+" + std::to_string(Facts().MaxStock(next) - CurrentMaxStock());
}

void SkillDescription::SetLevel(SkillLevelType levelType, int level)
{
    // UpdateTimer works from the stored levels, so the new level has to be in place before the
    // timers are refreshed.
    MySkillLevel()[levelType] = level;
    BattleItemManager::Instance->UpdateSkillDataInGiftTimer();
    GameController::giftTimer->Save();
    BattleItemManager::Instance->Save();
}

void SkillDescription::UpdateTimer() const
{
    MyTimer().LevelUpBattleTimer(CurrentIntervalMin(), CurrentMaxStock());
}

Routine SkillDescription::Use()
{
    if (!MyTimer().isOpend)
        co_return;
    Buff(true, false);
    // A new use winds the shared clock back to the full duration for the others too. With 10
    // seconds and two uses running, both subtract in each frame, so they end after about 5.
    leftTime = CurrentDurationSec();
    Items::GeneratePowUpIconOnTarget(type, *GameController::player, false);

    bool isApplied = true;
    while (leftTime > 0) {
        const bool isInBattle = GameController::gameState == GAME_STATE::Battle;
        // Acts only on a change, so that a use is not applied twice. An always active skill skips
        // this and keeps its effect, though its clock still stops outside battle.
        if (isApplied != isInBattle && !Facts().isAlwaysActive) {
            isApplied = isInBattle;
            Buff(isApplied, true);
        }
        if (isInBattle && !GameController::isBossInDestruction)
            CountDown();
        co_await NextFrame();
    }
    // A use that expires between battles has had its effect taken off already; a second removal
    // would push the count and the values too low.
    if (isApplied)
        Buff(false, false);
}

void SkillDescription::CountDown()
{
    leftTime -= Time::Delta();
    const std::string uses = currentActivatedNum > 1 ? " /" + std::to_string(currentActivatedNum) : "";
    skillLeftTimeLabel->SetText(NumberFormat::Fixed(std::max(leftTime, 0.0f), 2, 2) + uses);
}

void SkillDescription::Buff(bool isActive, bool isInterruption)
{
    currentActivatedNum += isActive ? 1 : -1;
    if (!isInterruption)
        AudioManager::PlaySE_Pitch(Facts().seName, 0, isActive ? Facts().pitch : -Facts().pitch);
    SetEffect(type, isActive);

    const bool isOver = currentActivatedNum == 0 && !isInterruption;
    // The first use takes rarity 0, the eighth 7, and the ninth starts over at 0. An interruption
    // can bring the count to 0, where the maximum keeps the index from becoming -1.
    const auto rarity = static_cast<Rarity>(std::max(currentActivatedNum - 1, 0) % rarityCount);
    timerFrame->SetColor(isOver ? defaultTimerColor : UtilityTool::GetRarityColor(rarity));
    skillLeftTimeLabel->SetColor(isOver ? UtilityTool::blackAlphaZero : UtilityTool::whiteAlphaOne);
}

void SkillDescription::Expire()
{
    // The routines are left running: each finds the clock at zero and removes its own effect,
    // which stopping them from here would skip.
    leftTime = 0;
    skillLeftTimeLabel->SetText({});
}

Color SkillDescription::BrightColor() const
{
    return UtilityTool::SetHSVColor_SaturationBrightness(skillIcon->GetColor(), 1, 1);
}

void SkillDescription::DrawInBattle()
{
    const Gift& timer = MyTimer();
    Owner().SetActive(timer.isOpend);
    if (!timer.isOpend)
        return;

    const bool isRunning = currentActivatedNum > 0;
    Label& refillLabel = *MyTimerObject()->giftLeftTimeLabel;
    refillLabel.SetColor(refillLabel.GetColor().WithAlpha(isRunning ? 0 : 1));
    if (isRunning) {
        skillIcon->SetColor(BrightColor());
        timerFrame->SetFill(leftTime / CurrentDurationSec());
        return;
    }

    const float readiness = timer.CurrentPermissions() > 0 ? 1 : 0.5f;
    // The hue is read back from the icon's present colour, and a saturation or brightness of 0
    // would lose it. With a charge they are 1 and 0.5, without one 0.5 and 0.25.
    skillIcon->SetColor(UtilityTool::SetHSVColor_SaturationBrightness(skillIcon->GetColor(), readiness, readiness / 2));
    if (Time::FrameCount() % refillDrawInterval == 0)
        timerFrame->SetFill(timer.battle_elapsed / timer.battle_interval);
}

} // namespace outgrow
