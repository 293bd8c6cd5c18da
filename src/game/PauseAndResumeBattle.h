#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The pause button and the screen behind it: resume, abort, and the switch that moves the battle's controls to the
/// other hand.
class PauseAndResumeBattle : public Behaviour {
    COMPONENT(PauseAndResumeBattle, Behaviour, pauseB, resumeB, abortB, uiLeftRightCnvsGrp, uiLeftRightToggleSwitchImg,
              toggleSwitchLabel)

    static inline Ref<PauseAndResumeBattle> Instance;

    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

    /// A battle that has just been continued is paused without the abort button.
    void PressPauseBattle(bool shouldRemoveAbort = false);
    void PressResume();
    void PressAbort();
    void PressUiLeftRightToggleButton();

    /// Stops and restarts the battle without showing this screen.
    void Pause(bool mustPause = false);
    void Resume();
    static bool IsPauseButtonActive();

    void OnExitBattle() { isInitializedAfterBattle = false; }

private:
    /// Presses that follow one another within a fade time are ignored.
    bool AcceptPress();
    void SetDefaultState();
    void ShowScreen(bool isShown, bool withAbort);
    void SetUiLeftRightToggleSwitch(bool isRight);

    Ref<Button> pauseB, resumeB, abortB;
    Ref<CanvasGroup> uiLeftRightCnvsGrp;
    Ref<Image> uiLeftRightToggleSwitchImg;
    Ref<Label> toggleSwitchLabel;

    bool isInitializedAfterBattle = false;
    /// In real seconds.
    float buttonWait = 0;
};

} // namespace outgrow
