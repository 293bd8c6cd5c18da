#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The weekly ranking screen.
class RankingResult : public Behaviour {
    COMPONENT(RankingResult, Behaviour)

    static inline Ref<RankingResult> Instance;
    void Awake() override { Instance = this; }

    // TODO(results): a stand-in, with only what the game flow calls.
    enum class STATE { None, ShowingCalendar, RetrievingRanking, ShowingRanking, ClosingCalendar };

    STATE state = STATE::None;

    void Cancel() {}
    void ApplyCurrentLanguage() {}
};

} // namespace outgrow
