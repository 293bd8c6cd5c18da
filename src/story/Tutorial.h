#pragma once

#include "story/TutorialProgress.h"

namespace outgrow {

/// Teaches the menu step by step, and the controls in battle.
class Tutorial : public Behaviour {
    COMPONENT(Tutorial, Behaviour)

    static inline Ref<Tutorial> Instance;
    void Awake() override { Instance = this; }

    // TODO(story): a stand-in, with only what the game flow calls.
    using PROGRESS = TutorialProgress;

    void UpdateBattleTutorialData() {}
    void ShowAtBattleStart() {}
    void AboutBookMark() {}
    void AboutSoulCoin() {}
};

} // namespace outgrow
