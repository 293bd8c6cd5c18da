/*
 * Keeps the stored week of both daily runs consistent. Repair puts a record's types, states and
 * dates in order, and BeginToday closes the current run and has each RunRecord renew itself. Days
 * are held by the weekday on which they end, so a renewal must blank the weekdays passed since the
 * last one, or last week's results would pass for this week's.
 */
#include "results/daily/DailyRecord.h"

#include "core/UtilityTool.h"

namespace outgrow {
namespace {

// Indexed by weekday from Sunday as 0. The names are the stored format, so even the irregular
// scoreValueSat must stay, or saved values would no longer be found.
constexpr std::array<std::string_view, daysPerWeek> storedDayNames{
    "sunday0State, scoreValue0Sun, rank0Sun, rewarded0_Sun",
    "monday1State, scoreValue1Mon, rank1Mon, rewarded1_Mon",
    "tuesday2State, scoreValue2Tue, rank2Tue, rewarded2_Tue",
    "wednesday3State, scoreValue3Wed, rank3Wed, rewarded3_Wed",
    "thursday4State, scoreValue4Thu, rank4Thu, rewarded4_Thu",
    "friday5State, scoreValue5Fri, rank5Fri, rewarded5_Fri",
    "saturday6State, scoreValueSat, rank6Sat, rewarded6_Sat",
};

std::string TodayText()
{
    return UtilityTool::UtcDateToString(UtilityTool::GetDailyRunEndDateTime());
}

template <class Enum>
void ResetIfUnknown(Enum& value)
{
    if (NameOf(value).empty())
        value = {};
}

void RepairWeek(RunRecord& record, DailyRunType runType)
{
    // The type follows from the position in the array, so RecordOf finds both runs even if the
    // stored types were damaged.
    record.runType = runType;
    for (RunRecord::Day& day : record.days)
        ResetIfUnknown(day.state);
    // An unreadable date becomes today's, which lets RenewForToday parse it and treats no day as
    // stale.
    if (!DateTime::FromPackedText(record.lastEventEndDateTime_UtcString))
        record.lastEventEndDateTime_UtcString = TodayText();
}

} // namespace

DailyRun DailyRun::Today(DailyRunType type)
{
    return {type, TodayText()};
}

double DailyRun::LeftSec_currentRun() const
{
    const DateTime end = UtilityTool::DateStringToUtcDate(endDateUtcString);
    return (end - DateTime::UtcNow()).TotalSeconds();
}

void RunRecord::ListFields(FieldList& fields)
{
    fields.Add("runType, isTodaysRunOnceONGO, isAlreadyCleared, hasTriedLeaderboardEntry, hasDoneLeaderBoardEntry",
               runType, isTodaysRunOnceONGO, isAlreadyCleared, hasTriedLeaderboardEntry, hasDoneLeaderBoardEntry);
    for (size_t i = 0; i < days.size(); ++i)
        fields.Add(storedDayNames[i], days[i].state, days[i].scoreValue, days[i].rank, days[i].rewarded);
    fields.Add("lastEventEndDateTime_UtcString", lastEventEndDateTime_UtcString);
}

// The record is rebuilt from its type, days and the new end date, so the flags, which aren't named
// there, drop to false.
void RunRecord::RenewForToday()
{
    const DateTime last = UtilityTool::DateStringToUtcDate(lastEventEndDateTime_UtcString);
    const DateTime today = UtilityTool::GetDailyRunEndDateTime();
    // From a Friday (5) to the next Monday (1) this is (1 - 5 + 7) % 7 = 3, which blanks Monday,
    // Sunday and Saturday.
    const int weekdaysPassed =
        (static_cast<int>(today.DayOfWeek()) - static_cast<int>(last.DayOfWeek()) + daysPerWeek) % daysPerWeek;
    // The weekday alone can't show a whole week's gap: exactly seven days later it gives 0, though
    // all seven days are stale.
    const int staleDays = (today - last).Days() >= daysPerWeek ? daysPerWeek : weekdaysPassed;
    // A blanked day has a score of 0, unlike the -1 of a day in a new record; its rank goes back
    // to -1.
    for (int daysBack = 0; daysBack < staleDays; ++daysBack)
        DayEnding(today.AddDays(-daysBack)) = {.scoreValue = 0};

    *this = {.runType = runType, .days = days, .lastEventEndDateTime_UtcString = TodayText()};
}

RunRecord* DailyRecord::RecordOf(DailyRunType runType)
{
    const auto record = std::ranges::find(weeklyRecords, runType, &RunRecord::runType);
    return record == weeklyRecords.end() ? nullptr : &*record;
}

void DailyRecord::BeginToday()
{
    state = DailyRunState::WaitingNewRun1;
    prevRunType = confirmingRunType = DailyRunType::NoneSelected;
    currentRun = DailyRun::Today(DailyRunType::NoneSelected);
    for (RunRecord& record : weeklyRecords)
        record.RenewForToday();
}

void DailyRecord::Repair()
{
    RepairWeek(weeklyRecords[0], DailyRunType::CommonFighter);
    RepairWeek(weeklyRecords[1], DailyRunType::YourOwnFighter);
    for (DailyRunType* type : {&currentRun.type, &prevRunType, &confirmingRunType})
        ResetIfUnknown(*type);
    // An unknown state becomes Awake0, which the last step below turns into WaitingNewRun1.
    ResetIfUnknown(state);

    // Records from before there were versions may end at another hour.
    if (version == 0 && currentRun.LeftSec_currentRun() > 0)
        currentRun.endDateUtcString = TodayText();
    // Stamped after the conversion above, so that the end date is converted only once.
    version = currentVersion;

    // A run that was chosen but never generated falls back to ordinary play. It keeps its end date, so that a day
    // that has passed since is still noticed.
    if (state < DailyRunState::SelectedRunOnGo3) {
        state = DailyRunState::WaitingNewRun1;
        currentRun.type = DailyRunType::NoneSelected;
    }
}

} // namespace outgrow
