#pragma once

#include "universe/portal/CarryOvers.h"

namespace outgrow {

/// The daily runs.
class DailyPlay : public Behaviour {
    COMPONENT(DailyPlay, Behaviour)

    static inline Ref<DailyPlay> Instance;
    void Awake() override { Instance = this; }

    // TODO(results): a stand-in, with only what the game flow calls.
    enum class RunType { NoneSelected, CommonFighter, YourOwnFighter };

    /// Also asked before this has woken.
    static RunType CurrentRunType() { return RunType::NoneSelected; }
    static bool IsCompetition() { return CurrentRunType() != RunType::NoneSelected; }
    static bool IsUnlocked(RunType /*runType*/) { return false; }
    bool HasTriedLeaderboardEntryForCurrentRun() const { return false; }
    void ApplyCurrentLanguage() {}
    void RecordCurrentRunCleared() {}
    enum class STATE { Awake0, GeneratingUnivForSelectedRun2 = 2, SelectedRunOnGo3 };
    static STATE CurrentState() { return STATE::Awake0; }
    void PressNoneSelected() {}
    static CarryOvers PRNG_GetCarryOvers(int /*seed*/) { return {}; }
    static void SetState(STATE /*state*/) {}
    void BuidUpRunParams(RunType /*runType*/) {}
};

} // namespace outgrow
