#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The continue offer and the result screen.
class BattleResult : public Behaviour {
    COMPONENT(BattleResult, Behaviour)

    static inline Ref<BattleResult> Instance;
    void Awake() override { Instance = this; }

    // TODO(game): a stand-in, with only what the game flow calls.
    struct ContinueResult {
        bool isDialogConfirmed = true;
        bool shouldContinue = false;
        float additionalTime = 0;

        bool CanAsk() const { return true; }
        void OnResumeBattle() {}
    };

    ContinueResult continueStat;
    bool isResultConfirmed = true;
    bool isShowingResult = false;

    Routine AskContinue() { co_return; }
    Routine Result() { co_return; }
    void OnExitBattle() {}
    bool IsPlaying() const { return false; }
};

} // namespace outgrow
