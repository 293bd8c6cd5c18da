#pragma once

#include "game/controller/ControllerState.h"

namespace outgrow {

/// The controller's course through one battle: the start request, the three phases, and what is counted afterwards.
class BattleFlow : public ControllerState {
public:
    /// Launches a battle once the preparation screen lets it, or runs the warm-up pass.
    static Routine StartRoutine();
    static void PressStart();
    static bool ShouldStopStarting() { return isStartPressed || (!isWarmingUpApp && isCrossFadingPanels); }
    static void WarmUpAfterGeneratingUniv();

    /// Puts the battle's flags, levels and labels back to their start.
    static void SetUp_Battle(bool isAwake);
    /// Ends the running battle after its next step.
    static void BreakBattle(bool withResult);
    /// The battle's length at a level of the time power-up.
    static float GetBattleDurationInSeconds(int lv);
    /// Clock seconds to a second: the zone's time flow, slowed by the booster.
    static float TimeFlow();
    /// How many times slower a bought booster makes the clock run.
    static float TimerBoosterFactor();

private:
    static Routine ShowWarmUpCover();
    static Routine ClearStageForLaunch();
    static void Launch();

    static Routine Battle();
    static Routine BattleStarting();
    static Routine BattlePlaying();
    static Routine BattleEnding();
    static Routine BriefPlayer();
    static Routine OfferContinue();
    /// The time left after one step of the battle.
    static float RunClock(float timeLeft);
    /// Grants the continue that the player took, if any.
    static bool TakeContinue();

    static void SetUpItems_DependingOn(bool isWarmup);
    static void FinishItems_DependingOn(bool isWarmup);
    static void TrackProgress();
    static void PayBattle();
    static void SettleBattle();
    static void WriteBattleResults();
    static void CountLosingStreak();
    static void FinishEndingBattle();

    static inline bool shouldBreakBattle = false;
    static inline bool shouldShowResultOnBreakBattle = false;
};

} // namespace outgrow
