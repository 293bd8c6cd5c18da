/*
 * Keeps one timed stock: a bounded number of permissions, a start date held as text with a parsed
 * copy, and a counter of battle seconds. A new date, a new level and a completed battle interval
 * raise the timer's save flag; setting the number alone does not.
 */
#include "economy/Gift.h"

#include "core/UtilityTool.h"
#include "economy/GiftTimer.h"
#include "game/GameController.h"

namespace outgrow {

namespace {

constexpr float secondsPerMinute = 60;

} // namespace

void Gift::SetCurrentPermissions(int count)
{
    stockedPermissions = Clamp(count, 0, CurrentMaxPermissionNum());
}

int Gift::CurrentMaxPermissionNum() const
{
    if (addMaxPerPpLv <= 0)
        return maxStockedPermissionNum;
    // With `addMaxPerPpLv` at 5, portal level 12 raises the maximum by 2.
    const int portalLevel = ToInt(GameController::GetPerkValue(PerkType::PortalPower));
    return SaturatedSum(maxStockedPermissionNum, portalLevel / addMaxPerPpLv);
}

DateTime Gift::LastUsed() const
{
    // Parses the text only after a change, and clears the mark in the same step.
    if (std::exchange(isNewDate, false))
        lastUsed = UtilityTool::DateStringToUtcDate(giftLastTimeUTCString);
    return lastUsed;
}

void Gift::SetLastUsed(DateTime lastDate)
{
    giftLastTimeUTCString = UtilityTool::UtcDateToString(lastDate);
    isNewDate = true;
    GiftTimer::isDirtySaveData = true;
}

TimeSpan Gift::LeftTimeSpan() const
{
    if (IsUpdatedInBattle())
        return TimeSpan::FromSeconds(battle_interval - battle_elapsed);
    return LastUsed().AddMinutes(invervalMin) - DateTime::UtcNow();
}

void Gift::PrepareSkill()
{
    isWaitingUpdate = true;
    SetCurrentPermissions(1);
    InitBattleTimer();
}

void Gift::LevelUpBattleTimer(float intervalMin, int maxStock)
{
    // The seconds already counted stay, so a shorter interval may be complete at the next count.
    invervalMin = intervalMin;
    maxStockedPermissionNum = maxStock;
    battle_interval = intervalMin * secondsPerMinute;
    GiftTimer::isDirtySaveData = true;
}

void Gift::InitBattleTimer()
{
    battle_interval = invervalMin * secondsPerMinute;
    battle_elapsed = 0;
}

void Gift::CountBattleTime(float seconds)
{
    if (std::exchange(isWaitingUpdate, false))
        SetLastUsed(DateTime::UtcNow());
    battle_elapsed += seconds;
    if (battle_elapsed < battle_interval)
        return;
    SetCurrentPermissions(SaturatedSum(stockedPermissions, 1));
    // At a full stock the clamp drops the extra permission, yet the interval starts again from
    // zero.
    InitBattleTimer();
    GiftTimer::isDirtySaveData = true;
}

void Gift::Repair(const Gift& design)
{
    id = design.id;
    // NaN is not caught by a comparison with 0, hence the separate test.
    if (!std::isfinite(invervalMin) || invervalMin <= 0)
        invervalMin = design.invervalMin;
    if (maxStockedPermissionNum < 1)
        maxStockedPermissionNum = design.maxStockedPermissionNum;
    stockedPermissions = std::max(stockedPermissions, 0);
}

} // namespace outgrow
