#pragma once

#include "economy/Perks.h"
#include "results/daily/DailyRecord.h"
#include "universe/portal/CarryOvers.h"

namespace outgrow {

/// The two daily runs, in which every player gets the same universe. It takes the chosen run from the portal to its
/// confirmed result, and opens new ones when the day ends.
class DailyPlay : public Behaviour {
    COMPONENT(DailyPlay, Behaviour, universeNumberOutline)

    using RunType = DailyRunType;
    using STATE = DailyRunState;
    using SaveData = DailyRecord;

    static constexpr auto DAILY_PLAY_KEY = "dailyPlayKey";
    static constexpr int unlockAlphaMementoNum = 4;
    static constexpr int unlockBetaMementoNum = 7;

    static inline Ref<DailyPlay> Instance;
    /// Whoever changes it saves it. Until this component has woken it stands for ordinary play.
    static inline SaveData data;

    void Awake() override;
    void Start() override { BuidUpRunParams(CurrentRunType()); }
    void Update() override;
    void LateUpdate() override { SetState(GetNextState()); }
    void OnDestroy() override { data = {}; }

    static void Save() { Preferences::SetRecord(DAILY_PLAY_KEY, data); }
    /// Takes over a saved or restored record.
    static void Receive(const SaveData& record);

    // The current run

    static RunType CurrentRunType() { return data.currentRun.type; }
    static bool IsCompetition() { return CurrentRunType() != RunType::NoneSelected; }
    static STATE CurrentState() { return data.state; }
    /// What the state calls for is done in the next update.
    static void SetState(STATE state);

    /// Chooses the next run; while one is being played, offers to post its score instead.
    void PressButton(RunType runType);
    void PressNoneSelected() { PressButton(RunType::NoneSelected); }
    /// Replaces the run that has just been chosen.
    static void ForceCurrentRunTo(RunType runType);

    /// The mementos that open a run.
    struct Requirement {
        int rarityIndex = 0;
        int mementos = 0;
    };
    static Requirement RequirementOf(RunType runType);
    static bool IsUnlocked(RunType runType);

    // Today's progress and the week's results

    static bool HasTriedEntry(RunType runType);
    static bool HasTriedLeaderboardEntryForCurrentRun() { return HasTriedEntry(CurrentRunType()); }
    static void RecordCurrentRunCleared() { RaiseFlag(CurrentRunType(), &RunRecord::isAlreadyCleared); }
    static void Flag_TryingLeaderBoardEntry(RunType type) { RaiseFlag(type, &RunRecord::hasTriedLeaderboardEntry); }
    static void Flag_LeaderBoardEntry(RunType type) { RaiseFlag(type, &RunRecord::hasDoneLeaderBoardEntry); }

    /// Blank for ordinary play, which keeps no results.
    static RunRecord::Day ResultOf(RunType runType, DateTime endDate);
    static void SetResult(RunType runType, DateTime endDate, const RunRecord::Day& result);
    /// The run was entered, its day is over, and its reward has not been taken.
    static bool CanReceiveRewards(RunType runType, DateTime endDate);

    // What a run starts with (daily/DailyPlayLoadout.cpp). Each of these may re-seed the shared generator.

    /// Puts the perks and the soul effect in force: drawn for the common run, and otherwise the player's own.
    static void BuidUpRunParams(RunType runType);
    static TotalPerks PRNG_GetPerks(int seed);
    static CarryOvers PRNG_GetCarryOvers(int seed);

private:
    static void RaiseFlag(RunType runType, bool RunRecord::* flag);
    static void PlanNextRun(RunType runType);
    static STATE GetNextState();
    static void DoCurrentRun();
    static void FinishCurrentRun();
    static void NewDay();
    static Routine IEnumEntryDailyRunLeaderboard();
    void EnterState();

    Ref<Outline> universeNumberOutline;
    STATE prevState = STATE::Awake0;
};

} // namespace outgrow
