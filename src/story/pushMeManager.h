#pragma once

#include "game/GameStates.h"

namespace outgrow {

/// The pulsing frame that draws the eye to a control. There is one at a time, and it goes when the game changes state.
class pushMeManager : public Behaviour {
    COMPONENT(pushMeManager, Behaviour, framePrefab)

    static inline Ref<pushMeManager> Instance;

    void Awake() override { Instance = this; }
    void Update() override;

    /// The frame hangs below its target, so it is hidden or destroyed with it.
    void StartNotification(Ref<Object> target);
    /// The same after a pause, and only if the player may be reminded of a video now.
    void StartAdNotification(Ref<Object> target);
    void End();

private:
    Ref<Object> framePrefab;

    Ref<Object> frame;
    GAME_STATE startState = GAME_STATE::MainMenu;
};

} // namespace outgrow
