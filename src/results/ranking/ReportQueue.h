#pragma once

#include "results/ranking/BoardScore.h"

namespace outgrow {

/// One place in the queue. The field names are the stored format.
struct ReportingScore {
    /// The score has yet to be accepted.
    bool isTrying = false;
    Board board = Board::None;
    int64_t score = -1;
    /// The end of the day in which it was made.
    std::string eventEndDateTimeUtcString;

    FIELDS(isTrying, board, score, eventEndDateTimeUtcString)

    DateTime EventEndDateTime() const;
    bool operator==(const ReportingScore&) const = default;
};

/// The scores that are waiting to reach their boards. The field names are the stored format.
struct ReportQueue {
    std::array<ReportingScore, 4> reportingScores;
    /// A reply is awaited.
    bool isSending = false;

    FIELDS(reportingScores, isSending)

    bool IsAnyUnreported() const { return std::ranges::any_of(reportingScores, &ReportingScore::isTrying); }
    /// A full queue gives up a total of souls, which the next one makes good, or else its oldest score.
    void SetScore(const ReportingScore& score);
    /// The slot to send next. The first slot goes last.
    size_t LatestScoreIndex() const;
    /// Gives up the scores of every day but the one that ends then.
    void DropStale(DateTime endDate);
    /// Makes a stored queue fit for use.
    void Repair();
};

} // namespace outgrow
