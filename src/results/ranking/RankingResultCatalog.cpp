/*
 * Draws one day of the calendar and opens the board behind either of its buttons. PrintOut keeps
 * the day's end, looks up each run's result for it and turns that into colour, text and a reward
 * mark. Press reads the same stored end, so PrintOut has to come first.
 */
#include "results/ranking/RankingResultCatalog.h"

#include "core/UtilityTool.h"
#include "results/DailyPlay.h"
#include "results/RankingResult.h"
#include "results/daily/DailyRunPanel.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

struct TabLook {
    float alpha;
    float saturation;
    float brightness;
};

constexpr TabLook openLook{1, 0.5f, 0.6666f};
constexpr TabLook missedLook{0.25f, 0.5f, 0.6666f};
constexpr TabLook waitingLook{1, 0.8f, 1};
constexpr TabLook rewardedLook{0.75f, 0.5f, 0.6666f};

TabLook LookOf(DailyResultState state, bool isToday)
{
    // Without a result, today's button is drawn in full while a past day's fades to a quarter.
    if (state == DailyResultState::None)
        return isToday ? openLook : missedLook;
    return state == DailyResultState::WaitingReward ? waitingLook : rewardedLook;
}

std::string ValueText(const RunRecord::Day& result, bool isToday)
{
    // The order of the checks matters: a paid reward is shown even today, but while the day lasts
    // a waiting reward reads as ongoing, not as a claim.
    if (result.state == DailyResultState::Rewarded)
        return fmt::format("<size=15>{} </size>{}\n<size=15>{} {}</size>{}",
                           LanguageManager::Get(WORD_KEY::ldbdMn_rank), result.rank,
                           LanguageManager::Get(WORD_KEY::_reward), UtilityTool::rareCoinString, result.rewarded);
    if (isToday)
        return LanguageManager::Get(WORD_KEY::dr_onGoing);
    return result.state == DailyResultState::WaitingReward ? LanguageManager::Get(WORD_KEY::_claim) : "N/A";
}

} // namespace

REGISTER_COMPONENT(RankingResultCatalog);
REGISTER_OPERATION(RankingResultCatalog, Press);

void RankingResultCatalog::PrintOut(DateTime endDateUtc)
{
    endDateUTC_ForThisRow = endDateUtc;
    // The local date is for the label only. Results and boards are looked up by the UTC end.
    const DateTime local = UtilityTool::UtcDateToLocalDate(endDateUtc);
    dateLabel->SetText(
        fmt::format("{}/{}\n{}", local.Month(), local.Day(), UtilityTool::ShortenedWeekDayString(local.DayOfWeek())));
    for (const RunObj& tab : runObjs)
        SetStateToUIs(tab);
}

void RankingResultCatalog::SetStateToUIs(const RunObj& tab) const
{
    const RunRecord::Day result = DailyPlay::ResultOf(tab.runType, endDateUTC_ForThisRow);
    // This compares exact moments, so a row counts as today only if it was given the very end time
    // that GetDailyRunEndDateTime returns.
    const bool isToday = endDateUTC_ForThisRow == UtilityTool::GetDailyRunEndDateTime();
    const TabLook look = LookOf(result.state, isToday);
    // Every run type other than YourOwnFighter takes the blue hue.
    const float hue =
        tab.runType == DailyRunType::YourOwnFighter ? UtilityTool::hueSoulRed : UtilityTool::hueDailyCommonBlue;

    tab.group->SetAlpha(look.alpha);
    tab.frameImg->SetColor(Color::FromHsv(hue, look.saturation, look.brightness));
    tab.runTypeLabel->SetText(DailyRunPanel::DailyRunName(tab.runType));
    tab.vauleLabel->SetText(ValueText(result, isToday));
    tab.rewardNotifierImg->SetActive(result.state == RESULT_STATE::WaitingReward);
}

void RankingResultCatalog::Press(DailyRunType runType) const
{
    RankingResult::Instance->GenerateRankingBoard(runType, endDateUTC_ForThisRow, true);
}

} // namespace outgrow
