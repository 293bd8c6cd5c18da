/*
 * Builds the texts and colours of the battle's clock, score, coin and zone labels and of the
 * menu's high-score note. The text functions return rich-text strings, and the drawing functions
 * put such strings on the labels shared through ControllerState. ResetBattleLabels gives a battle
 * its starting texts and colours, and DrawBattleLabels then rewrites them at each step. The
 * high-score note also depends on a counter that the menu advances after reading the text.
 */
#include "game/controller/Labels.h"

#include "battle/BattleItemManager.h"
#include "battle/DemoBattle.h"
#include "core/FloatExtension.h"
#include "core/UtilityTool.h"
#include "economy/CoinShopMenu.h"
#include "game/BattleManager.h"
#include "game/BattleResult.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "text/FormatNumber.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

constexpr int noteSize = 20;
/// In refreshes of the menu: a cleared universe shows its time for the first of these, out of the second.
constexpr int timeNoteRefreshes = 24;
// The counter runs from 0 to 49, so the time shows for 24 refreshes and the clear note for the
// other 26.
constexpr int noteCycleRefreshes = 50;
/// The last seconds are shown even while the ship is stuck.
constexpr float stuckNoticeLimit = 10;
/// The share of the battle's time below which the clock turns red.
constexpr float warningShare = 0.2f;
constexpr float lowestWarningShare = 0.05f;

std::string Note(std::string_view text)
{
    return UtilityTool::SetStrFontSize(text, noteSize);
}

std::string ClearedNote(std::string_view text)
{
    return Note(UtilityTool::GetColorConvertedString(fmt::format("[{}]", text), UtilityTool::strCalmSkyblue));
}

std::string DurationText(TimeSpan time)
{
    // Total hours rather than the hour of the day, so a long time keeps counting past a day: 26
    // hours show as "26h", not "2h". At zero the hour part is left out.
    const int hours = ToInt(time.TotalHours());
    return fmt::format("{}{}m {}s", hours > 0 ? fmt::format("{}h ", hours) : "", time.Minutes(), time.Seconds());
}

// The leading line break belongs to the result, so callers append it straight to a number and
// return an empty string when there is nothing to show.
std::string AdditionalMulitilpierText(float multiplier, std::string_view colorStr)
{
    return "\n" +
           UtilityTool::GetColorConvertedString(Note("[ " + NumberFormat::Fixed(multiplier, 2) + "x ]"), colorStr);
}

Routine IenumDrawVersionLabel(Ref<Object> target)
{
    for (;;) {
        target->SetActive(true);
        co_await Until([] { return GameController::gameState == GAME_STATE::Battle; });
        target->SetActive(false);
        // Waits for the menu itself, not just for the battle to end, so the target stays hidden
        // through any state in between.
        co_await Until([] { return GameController::gameState == GAME_STATE::MainMenu; });
    }
}

} // namespace

std::string Labels::FundText(double amount, const Label& label)
{
    return "♦" + FormatNumber::NumberNamedText(amount, label);
}

std::string Labels::ScoreText(double score)
{
    return FundText(score, *scoreLabel);
}

std::string Labels::FirstFlightString()
{
    const bool isDemo = DemoBattle::IsPlaying();
    return fmt::format("<color=white>[{}]</color>",
                       LanguageManager::Get(isDemo ? WORD_KEY::stry_DEMO_Title : WORD_KEY::main_FirstFlight));
}

// The cases run from least to most progress, and each relies on the ones before it: the
// alternating notes are reached only in a cleared universe.
std::string Labels::HighscoreText()
{
    if (univProgress.firstBattleDuration == 0)
        return Note(FirstFlightString());
    if (!IsUniverseCleared())
        return Note("HI:" + FundText(highScore_Univ, *highScoreLabel));
    if (updateMainMenuCounter >= timeNoteRefreshes)
        return ClearedNote(LanguageManager::Get(WORD_KEY::main_Clear));
    // A universe cleared in its very first battle shows the first-flight text in place of its
    // time.
    if (stats.battles_Univ == 1)
        return FirstFlightString();
    return ClearedNote(LanguageManager::Get(WORD_KEY::main_Time) + " : " + DurationText(totalbattleTime_Univ));
}

void Labels::AdvanceHighscoreNote()
{
    // Wraps from 49 back to 0, which starts the time note again.
    updateMainMenuCounter = (updateMainMenuCounter + 1) % noteCycleRefreshes;
}

// The two times have different uses: battleTimeLeft decides whether the stuck notice may show,
// while showingBattleTime is what gets printed and may be rescaled.
std::string Labels::TimeLabelText(float battleTimeLeft, float showingBattleTime)
{
    const std::string continueMark = BattleResult::Instance->continueStat.CanAsk() ? "" : "c";
    if (battleTimeLeft > stuckNoticeLimit && BattleManager::Instance->HasStuckInProgress())
        return continueMark + "<color=yellow><size=40>STUCK</size></color>";
    return continueMark + FormatNumber::GetUnitizedTimeText(showingBattleTime, *timeLabel) + TimeMultiplierText();
}

std::string Labels::TimeMultiplierText()
{
    const float multiplier = BattleFlow::TimerBoosterFactor() * (isBossMap ? Scaling::bossTimerSlower : 1);
    // Compared with a tolerance, since a product of floats may miss 1 by a rounding error and
    // would then show a pointless "1.00x".
    if (FloatExtension::Eq(multiplier, 1))
        return {};
    return AdditionalMulitilpierText(multiplier, isBossMap ? "#EF3F3F" : "cyan");
}

std::string Labels::ScoreMultiplierText()
{
    float multiplier = BattleItemManager::GoldFingerRatio();
    // The booster is added to the item's ratio, not multiplied with it: a ratio of 1.5 and a
    // booster of 1 give "[ 2.50x ]".
    if (CoinShopMenu::isItemScoreMultiplierOn)
        multiplier += CoinShopMenu::BoosterRatio(CoinShopMenu::oneshotAdditionalScoreRatio_Univ);
    return multiplier > 1 ? AdditionalMulitilpierText(multiplier, "cyan") : "";
}

void Labels::UpdateSectorLabel(int zoneIndex, bool withSectorNum)
{
    sectorLabel->SetColor(UtilityTool::GetDifficultyColor(Scaling::Difficulty_Msec()));
    std::string text = std::to_string(zoneIndex + 1);
    if (withSectorNum) {
        // Skipped sub-sectors count as passed: with two skipped, the first one reads "-3".
        const int skipped = ToInt(Scaling::GetPerkValue(PerkType::ReduceBossInterval));
        text += Note(fmt::format("-{}", SubSectorIndex() + skipped + 1));
    }
    // Up to the goal the text carries its own colour, from green towards red: with goal index 4,
    // zone index 1 gives 2/5 = 0.4 and the goal itself gives 1, pure red. Past the goal only the
    // difficulty colour set above remains.
    if (zoneIndex <= goalMetasectorIndex_Univ) {
        const float nearness = static_cast<float>(zoneIndex + 1) / static_cast<float>(goalMetasectorIndex_Univ + 1);
        text = UtilityTool::GetColorConvertedString(text, "#" + Lerp(Color::green, Color::red, nearness).ToHex());
    }
    sectorLabel->SetText(text);
}

void Labels::ResetBattleLabels()
{
    bossHpLabel->SetText("");
    battleCoinNumLabel->SetText("");
    scoreLabel->SetText(ScoreText(currentScore));
    scoreLabel->SetColor(initLabelTextColor);
    // Takes over the text of the preparation screen's clock, or starts empty when that screen does
    // not exist.
    timeLabel->SetText(PrepareBattle::Instance ? PrepareBattle::Instance->battleTimeLabel->Text() : "");
    timeLabel->SetColor(initLabelTextColor);
}

void Labels::DrawBattleLabels(float battleTimeLeft)
{
    // The internal time is divided by the flow of time: 10 seconds left at a flow of 0.5 show as
    // 20. The colour below still follows the unscaled time.
    const float shownTime =
        gameProgress.isDisplayingInternalTime ? battleTimeLeft / BattleFlow::TimeFlow() : battleTimeLeft;
    timeLabel->SetText(TimeLabelText(battleTimeLeft, shownTime));
    timeLabel->SetColor(TimeLabelColor(battleTimeLeft));
    BattleManager::Instance->SetLast10SecText(shownTime);
    BattleManager::Instance->SetFlowerTime(shownTime);

    scoreLabel->SetText(ScoreText(currentScore) + ScoreMultiplierText());
    // Nothing here turns the colour back, so it lasts until ResetBattleLabels restores the initial
    // one.
    if (BattleManager::Instance->isHighScorePlay)
        scoreLabel->SetColor(ColorName::Skyblue);

    battleCoinUI->SetActive(battleCoinNum > 0);
    battleCoinNumLabel->SetText(battleCoinNum > 0 ? GameController::GetBattleCoinLabelText(*battleCoinNumLabel) : "");
}

Color Labels::TimeLabelColor(float battleTimeLeft)
{
    // Tested before the share of time, so on a boss map the clock flashes white for one frame per
    // interval however much time is left.
    if (isBossMap && Time::FrameCount() % UtilityTool::blinkInterval == 0)
        return Color::white;
    const float share = battleTimeLeft / initBattleDuration;
    if (share >= warningShare)
        return initLabelTextColor;
    // The weight of the normal colour lies between 0.04 just under the threshold and 0.01 at the
    // floor, so the clock jumps to nearly pure red instead of fading there.
    return Lerp(Color::red, initLabelTextColor, std::max(share, lowestWarningShare) * warningShare);
}

void Labels::Set3DBattleUI(bool isActive)
{
    if (isWarmingUpApp)
        return;
    // Hidden in both cases: DrawBattleLabels brings it back once the battle has a coin.
    battleCoinUI->SetActive(false);
    rareCoinNumUI->SetActive(!isActive);
}

void Labels::DrawVersionLabel(Object& target)
{
    // The routine never ends by itself, so each call adds another loop; one call per target is
    // enough.
    Instance->Run(IenumDrawVersionLabel(target));
}

Label& Labels::GenerateBattleCaptionUI(Vec3 spawnPos)
{
    Object& caption = Instantiate(*goBattleMementoName, &battleCanvas->Owner());
    // The position is local to the battle canvas, the caption's parent, and not a place in the
    // world.
    caption.SetLocalPosition(spawnPos);
    return caption.Require<Label>();
}

} // namespace outgrow
