/*
 * Runs the daily run as a saved state machine: choosing a run, generating its universe, playing
 * it, confirming the result and being done until the next choice. The state lives in the saved
 * record, and Update compares it with prevState, so a change made elsewhere takes effect through
 * EnterState at the next update. Results are kept by run type and end date, and wait there for
 * their reward. Changes to the record have to be followed by Save.
 */
#include "results/DailyPlay.h"

#include "battle/BattleItemManager.h"
#include "core/UtilityTool.h"
#include "economy/GiftTimer.h"
#include "game/GameController.h"
#include "results/RankingResult.h"
#include "results/UnivResult.h"
#include "results/daily/DailyRunPanel.h"
#include "story/Caption.h"
#include "text/LanguageManager.h"
#include "universe/GenerateUniverse.h"

namespace outgrow {
namespace {

using enum DailyRunState;

void InformAnytime(const std::string& message)
{
    // The warm-up counts as a battle, but must not be paused, and its end would close an ordinary message.
    if (GameController::isWarmingUpApp)
        Caption::Instance->Deliver(message, GAME_STATE::MainMenu);
    else if (GameController::gameState == GAME_STATE::Battle)
        Caption::Instance->Pause(message);
    else
        Caption::Instance->Display(message);
}

// Refers to DailyPlay::data itself, so the probes registered below work on the live record.
DailyRecord& dailyRecord = DailyPlay::data;

} // namespace

REGISTER_COMPONENT(DailyPlay);
REGISTER_OPERATION(DailyPlay, PressButton);
REGISTER_PROBES(dailyRecord);

void DailyPlay::Awake()
{
    Instance = this;
    // Used when nothing has been stored yet: a run of today with no type chosen.
    const SaveData fresh{.currentRun = DailyRun::Today(RunType::NoneSelected)};
    Receive(Preferences::GetRecord<SaveData>(DAILY_PLAY_KEY).value_or(fresh));
}

// Repairs the record before saving it, so the stored copy is the repaired one.
void DailyPlay::Receive(const SaveData& record)
{
    data = record;
    data.Repair();
    Save();
}

void DailyPlay::Update()
{
    // The ranking screen shows the results that a new day would blank.
    if (data.currentRun.LeftSec_currentRun() <= 0 && RankingResult::Instance->state == RankingResult::STATE::None)
        NewDay();
    // Comes after NewDay, so a state changed by the new day is entered in the same update.
    if (data.state != prevState)
        EnterState();
}

void DailyPlay::NewDay()
{
    // Asked before BeginToday moves the record on, while it still tells whether a run was under
    // way.
    if (data.state == SelectedRunOnGo3)
        InformAnytime(LanguageManager::Get(WORD_KEY::drNotify_Expire0) + " " +
                      LanguageManager::Get(WORD_KEY::drNotify_Expire1));
    data.BeginToday();
    Save();
}

// Writes to storage only when the state really changes, so setting the same one repeatedly costs
// nothing.
void DailyPlay::SetState(STATE state)
{
    if (std::exchange(data.state, state) != state)
        Save();
}

// Works out the state that should follow but does not set it. Only a run under way and one
// awaiting confirmation can move on here; other states stay as they are while the current run has
// a record.
DailyPlay::STATE DailyPlay::GetNextState()
{
    const RunRecord* record = data.CurrentRecord();
    if (!record)
        return WaitingNewRun1;
    if (data.state != SelectedRunOnGo3 && data.state != WaitingSelectedRunResultConfirm4)
        return data.state;
    // An entry already tried ends the run from either state, whatever the result screen shows.
    if (record->hasTriedLeaderboardEntry)
        return AfterSelectedRunResultConfirmed5;

    // Both must hold: the universe is cleared now, and the run's record has noted it.
    if (data.state == SelectedRunOnGo3)
        return GameController::IsUniverseCleared() && record->isAlreadyCleared ? WaitingSelectedRunResultConfirm4
                                                                               : data.state;
    return UnivResult::Instance->state == UnivResult::STATE::Confirmed ? AfterSelectedRunResultConfirmed5 : data.state;
}

void DailyPlay::EnterState()
{
    // The exchange yields the state being left and marks the new one as entered, so Update does
    // not enter it a second time.
    if (std::exchange(prevState, data.state) == SelectedRunOnGo3)
        FinishCurrentRun();

    // While a universe is being generated, confirmingRunType keeps its former value; in the other
    // states it follows the current run.
    if (data.state == GeneratingUnivForSelectedRun2)
        DoCurrentRun();
    else
        data.confirmingRunType = CurrentRunType();
    if (data.state == SelectedRunOnGo3)
        RaiseFlag(CurrentRunType(), &RunRecord::isTodaysRunOnceONGO);

    universeNumberOutline->SetEnabled(IsCompetition());
    GameController::giftTimer->SetGiftAdLabelActive(!IsCompetition());
}

// An ordinary run needs its parameters only. A competition also gets its own universe, and neither
// gift permissions nor running skill effects carry over into it.
void DailyPlay::DoCurrentRun()
{
    BuidUpRunParams(CurrentRunType());
    if (!IsCompetition())
        return;
    GameController::generateUniv->GenerateDailyRunUniv(CurrentRunType());
    GameController::giftTimer->SetPermissionNum(GiftName::GiftAd, 0);
    BattleItemManager::Instance->ExpireAllSkillEffects();
}

// Called on leaving the running state, for whatever reason, so a run that was not cleared must be
// sorted out first.
void DailyPlay::FinishCurrentRun()
{
    if (!GameController::IsUniverseCleared())
        return;
    if (CurrentRunType() == RunType::CommonFighter)
        ++GameController::stats.dailyUnivSame_Cleared;
    else if (CurrentRunType() == RunType::YourOwnFighter)
        ++GameController::stats.dailyUnivOpenweight_cleared;
}

// One button has two uses: it starts a run when none is under way, and otherwise opens the result
// for the leaderboard, where `runType` plays no part. While a universe is being generated a press
// does nothing.
void DailyPlay::PressButton(RunType runType)
{
    if (data.state == WaitingNewRun1 || data.state == AfterSelectedRunResultConfirmed5) {
        PlanNextRun(runType);
    } else if (data.state == SelectedRunOnGo3 || data.state == WaitingSelectedRunResultConfirm4) {
        SetState(WaitingSelectedRunResultConfirm4);
        Run(IEnumEntryDailyRunLeaderboard());
    }
}

void DailyPlay::PlanNextRun(RunType runType)
{
    // The exchange puts the new run in place and hands back the old one, whose type is kept.
    data.prevRunType = std::exchange(data.currentRun, DailyRun::Today(runType)).type;
    // Set directly, because SetState would skip the saving if the state were the same, and the new
    // run would not be stored.
    data.state = GeneratingUnivForSelectedRun2;
    Save();
}

void DailyPlay::ForceCurrentRunTo(RunType runType)
{
    PlanNextRun(runType);
    // Enters the state at once instead of at the next update, which then finds nothing left to do.
    Instance->EnterState();
}

// Shows the result and waits until the player has decided. Leaving without confirming stores
// nothing, and the state still allows another press.
Routine DailyPlay::IEnumEntryDailyRunLeaderboard()
{
    const Ref<UnivResult> screen = UnivResult::Instance;
    screen->ShowResult(UnivResult::MODE::DailyRunResult);
    co_await While([screen] { return screen->state == UnivResult::STATE::ShowingResult; });
    if (screen->state != UnivResult::STATE::Confirmed)
        co_return;

    // Read after the wait, so the result goes to the day on which it was confirmed.
    const DateTime today = UtilityTool::GetDailyRunEndDateTime();
    // A copy, so the changed state reaches the record only through SetResult, which also saves it.
    RunRecord::Day result = ResultOf(data.confirmingRunType, today);
    result.state = DailyResultState::WaitingReward;
    SetResult(data.confirmingRunType, today, result);
}

DailyPlay::Requirement DailyPlay::RequirementOf(RunType runType)
{
    // By run type: the rarity whose mementos count, and how many are needed. The first type needs
    // none.
    constexpr std::array<Requirement, 3> requirements{{{0, 0}, {0, unlockAlphaMementoNum}, {1, unlockBetaMementoNum}}};
    return requirements.at(static_cast<size_t>(runType));
}

bool DailyPlay::IsUnlocked(RunType runType)
{
    const auto [rarityIndex, mementos] = RequirementOf(runType);
    return GameController::stats.achievedMementos_RarityIndex[rarityIndex] >= mementos &&
           DailyRunPanel::IsDailyTabInteractable();
}

bool DailyPlay::HasTriedEntry(RunType runType)
{
    const RunRecord* record = data.RecordOf(runType);
    return record && record->hasTriedLeaderboardEntry;
}

// Takes a pointer to the member, so one method serves the various flags of a record. Without a
// record for the type, nothing is changed or saved.
void DailyPlay::RaiseFlag(RunType runType, bool RunRecord::* flag)
{
    if (RunRecord* record = data.RecordOf(runType)) {
        record->*flag = true;
        Save();
    }
}

// A type without a record gives a default Day, so callers need no check of their own.
RunRecord::Day DailyPlay::ResultOf(RunType runType, DateTime endDate)
{
    RunRecord* record = data.RecordOf(runType);
    return record ? record->DayEnding(endDate) : RunRecord::Day{};
}

void DailyPlay::SetResult(RunType runType, DateTime endDate, const RunRecord::Day& result)
{
    if (RunRecord* record = data.RecordOf(runType)) {
        record->DayEnding(endDate) = result;
        Save();
    }
}

// Pays out only after the day has passed: a result that ends on Monday has to wait until the
// current end date falls on another weekday, such as Tuesday.
bool DailyPlay::CanReceiveRewards(RunType runType, DateTime endDate)
{
    return ResultOf(runType, endDate).state == DailyResultState::WaitingReward &&
           endDate.DayOfWeek() != UtilityTool::GetDailyRunEndDateTime().DayOfWeek();
}

} // namespace outgrow
