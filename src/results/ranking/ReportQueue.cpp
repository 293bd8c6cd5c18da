#include "results/ranking/ReportQueue.h"

#include "core/UtilityTool.h"

namespace outgrow {

DateTime ReportingScore::EventEndDateTime() const
{
    return UtilityTool::DateStringToUtcDate(eventEndDateTimeUtcString);
}

void ReportQueue::SetScore(const ReportingScore& score)
{
    auto slot = std::ranges::find(reportingScores, false, &ReportingScore::isTrying);
    if (slot == reportingScores.end())
        slot = std::ranges::find(reportingScores.begin() + 1, reportingScores.end(), Board::TotalSoul,
                                 &ReportingScore::board);
    if (slot == reportingScores.end())
        slot = std::ranges::min_element(reportingScores, {}, &ReportingScore::EventEndDateTime);
    *slot = score;
}

size_t ReportQueue::LatestScoreIndex() const
{
    // Stale scores are dropped before a send, so all that are left belong to one day.
    for (size_t index = 1; index < reportingScores.size(); ++index) {
        if (reportingScores[index].isTrying)
            return index;
    }
    return 0;
}

void ReportQueue::DropStale(DateTime endDate)
{
    for (ReportingScore& slot : reportingScores) {
        if (slot.EventEndDateTime() != endDate)
            slot.isTrying = false;
    }
}

void ReportQueue::Repair()
{
    // No reply outlives the application, so whatever was on its way has to be sent again.
    isSending = false;
    for (ReportingScore& slot : reportingScores) {
        if (slot.board == Board::None || NameOf(slot.board).empty() || slot.score < 0)
            slot = {};
    }
}

} // namespace outgrow
