/*
 * Measures damage per second over windows of one, four and eight seconds. Submit adds each hit to
 * all three; LateUpdate measures while a battle is being played, and otherwise resets the meter
 * once, or again when the universe changes. Once a second Measure hands the highest rate to Show,
 * which draws it and raises the records.
 */
#include "game/DpsCounter.h"

#include "battle/DemoBattle.h"
#include "core/UtilityTool.h"
#include "game/BattleManager.h"
#include "game/GameController.h"
#include "text/FormatNumber.h"

namespace outgrow {

REGISTER_COMPONENT(DpsCounter);

namespace {

constexpr float interval1s = 1;
constexpr float intervalMiddle = 4;
constexpr float intervalLong = 8;

} // namespace

void DpsCounter::Window::Average()
{
    elapsed += Time::Delta();
    if (elapsed >= seconds) {
        // Restarting leaves the rate alone, so the last average stands until more than a second
        // has passed again. In a running window, 600 damage in the first 2 seconds gives 300.
        elapsed = 0;
        damage = 0;
    }
    // A window that has only just begun would make too much of a single hit.
    if (elapsed > interval1s)
        rate = damage / elapsed;
}

void DpsCounter::Submit(double damage)
{
    for (Window* window : {&Instance->shortWindow, &Instance->middleWindow, &Instance->longWindow})
        window->damage += damage;
}

void DpsCounter::LateUpdate()
{
    if (GameController::battleSubstate == BATTLE_SUBSTATE::Playing) {
        // Lowered during play, so that the first frame after it runs Init once.
        hasInitializedForBattle = false;
        if (BattleManager::IsInBattleNow())
            Measure();
    } else if (!hasInitializedForBattle || currentUnivNum != GameController::universeNumber_Univ) {
        Init();
    }
}

void DpsCounter::Init()
{
    hasInitializedForBattle = true;
    currentUnivNum = GameController::universeNumber_Univ;
    // Assigning a fresh window clears its elapsed time, damage and rate too.
    shortWindow = {interval1s};
    middleWindow = {intervalMiddle};
    longWindow = {intervalLong};
    maxDPS_battle = 0;

    const double best = GameController::univProgress.maxDps_Univ;
    dpsLabel->SetText("");
    maxDps_UnivLabel->SetText(best > 0 ? "DPS MAX:" + FormatNumber::NumberNamedText(best, *maxDps_UnivLabel) : "");
}

void DpsCounter::Measure()
{
    middleWindow.Average();
    longWindow.Average();
    shortWindow.elapsed += Time::Delta();
    if (shortWindow.elapsed < shortWindow.seconds)
        return;
    shortWindow.elapsed = 0;
    // The window is about a second long, so its damage serves as the rate undivided, and a second
    // without hits brings it to zero.
    shortWindow.rate = std::exchange(shortWindow.damage, 0);
    Show(DisplayingDPS());
}

void DpsCounter::Show(double dps)
{
    std::string text = dps == 0 ? "" : "DPS:" + FormatNumber::NumberNamedText(dps, *dpsLabel);
    if (dps > maxDPS_battle) {
        maxDPS_battle = dps;
        text = UtilityTool::GetColorConvertedString(text, UtilityTool::strCalmSkyblue);
        // The demo's ship has power on loan, and its damage would stand as the first universe's best for good.
        if (!DemoBattle::IsPlaying()) {
            GameController::stats.maxDPS = std::max(GameController::stats.maxDPS, dps);
            GameController::univProgress.maxDps_Univ = std::max(GameController::univProgress.maxDps_Univ, dps);
        }
    }
    dpsLabel->SetText(text);
}

} // namespace outgrow
