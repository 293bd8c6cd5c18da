#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The screen that rates a finished universe.
class UnivResult : public Behaviour {
    COMPONENT(UnivResult, Behaviour)

    static inline Ref<UnivResult> Instance;
    void Awake() override { Instance = this; }

    // TODO(results): a stand-in, with only what the game flow calls.
    enum class STATE { None, ShowingResult, Confirmed, Canceled };
    enum class MODE { DefaultUniverseResult, DailyRunResult, Ranking };

    STATE state = STATE::None;
    MODE mode = MODE::DefaultUniverseResult;

    void PressBack() {}
    bool ShowResult(MODE /*resultMode*/)
    {
        state = STATE::Confirmed;
        return false;
    }
    void PRNG_SetUpChallenges_Univ() {}
};

} // namespace outgrow
