#pragma once

#include "core/Engine.h"

namespace outgrow {

/// `NoneSelected` is ordinary play. In the common run everyone has the same perks; in the other, their own.
NAMED_ENUM(DailyRunType, NoneSelected, CommonFighter, YourOwnFighter);

NAMED_ENUM(DailyRunState, Awake0, WaitingNewRun1, GeneratingUnivForSelectedRun2, SelectedRunOnGo3,
           WaitingSelectedRunResultConfirm4, AfterSelectedRunResultConfirmed5);

/// How far the ranking reward of one run has come. `None` means that the run was not entered.
NAMED_ENUM(DailyResultState, None, WaitingReward, Rewarded);

constexpr int daysPerWeek = 7;

/// The run being played. Ordinary play has an end date too, so that every new day is noticed.
struct DailyRun {
    DailyRunType type = DailyRunType::NoneSelected;
    std::string endDateUtcString;

    FIELDS(type, endDateUtcString)

    static DailyRun Today(DailyRunType type);
    /// 0 or less once the day is over.
    double LeftSec_currentRun() const;
};

/// One run type's last seven days. A day goes by the weekday on which it ends.
struct RunRecord {
    struct Day {
        DailyResultState state = DailyResultState::None;
        /// As last loaded from the day's board.
        int64_t scoreValue = -1;
        int rank = -1;
        /// Rare coins.
        int rewarded = 0;
    };

    DailyRunType runType = DailyRunType::NoneSelected;
    bool isTodaysRunOnceONGO = false;
    bool isAlreadyCleared = false;
    /// Today's result has been confirmed.
    bool hasTriedLeaderboardEntry = false;
    /// The board has accepted today's score.
    bool hasDoneLeaderBoardEntry = false;
    std::array<Day, daysPerWeek> days;
    /// The end of the day that the flags are about.
    std::string lastEventEndDateTime_UtcString;

    /// The days are stored flat, each value under a name of its own.
    void ListFields(FieldList& fields);

    Day& DayEnding(DateTime endDate) { return days.at(static_cast<size_t>(endDate.DayOfWeek())); }
    /// Lowers the flags, and blanks the weekdays that have come round again.
    void RenewForToday();
};

/// All that is saved about the daily runs. The field names are the stored format.
struct DailyRecord {
    static constexpr int currentVersion = 1;

    int version = 0;
    DailyRunState state = DailyRunState::WaitingNewRun1;
    std::array<RunRecord, 2> weeklyRecords{
        {{.runType = DailyRunType::CommonFighter}, {.runType = DailyRunType::YourOwnFighter}}};
    DailyRun currentRun;
    DailyRunType prevRunType = DailyRunType::NoneSelected;
    /// The run whose score a confirmed result reports. It lags behind `currentRun` while the next one is being chosen.
    DailyRunType confirmingRunType = DailyRunType::NoneSelected;
    /// The universe whose result was last confirmed.
    int latesetShowingResultUnivNumber = -1;

    FIELDS(version, state, weeklyRecords, currentRun, prevRunType, confirmingRunType, latesetShowingResultUnivNumber)

    /// Ordinary play has none.
    RunRecord* RecordOf(DailyRunType runType);
    RunRecord* CurrentRecord() { return RecordOf(currentRun.type); }

    /// Ends whatever run there was, and opens both of today's.
    void BeginToday();
    /// Makes a new, old or damaged record fit for use.
    void Repair();
};

} // namespace outgrow
