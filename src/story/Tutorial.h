#pragma once

#include "story/BattleTutorials.h"
#include "story/TutorialProgress.h"

namespace outgrow {

/// Teaches the menu step by step, and the controls in battle.
class Tutorial : public BattleTutorials {
    COMPONENT(Tutorial, BattleTutorials)

    static inline Ref<Tutorial> Instance;
    void Awake() override { Instance = this; }

    // TODO(story): a stand-in, with only what the game flow calls.
    using PROGRESS = TutorialProgress;

    Routine TutorialMemento() { co_return; }
    void AboutBookMark() {}
    void AboutSoulCoin() {}
    static bool IsinTutorial();
};

} // namespace outgrow
