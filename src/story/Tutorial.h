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

    enum class CONTROL_TYPE { Slide, BiggerEnemies, BombButton };

    void DisplayInBattle(CONTROL_TYPE /*type*/) {}
    void UpdateBattleTutorialData() {}
    void ShowAtBattleStart() {}
    void AboutBookMark() {}
    void AboutSoulCoin() {}
    static bool IsinTutorial();
};

} // namespace outgrow
