#pragma once

#include "game/GameStates.h"

namespace outgrow {

/// Tells its object that a finger is resting on it, and keeps a long press from counting as a click.
class ReportWhenPointerIsOnButton : public Behaviour, public PointerHandler {
    COMPONENT(ReportWhenPointerIsOnButton, Behaviour)

    /// For a second at most after the finger came, and not past a change of screen.
    bool isFingerOn = false;
    /// For as long as the finger stays.
    bool isSelected = false;

    void OnEnable() override;
    void Update() override;

    void OnPointerEnter(const PointerEvent&) override { SetFinger(true); }
    void OnPointerExit(const PointerEvent&) override { SetFinger(false); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { pendingPress.reset(); }

private:
    using Screen = std::pair<GAME_STATE, MAINMENU_SUBSTATE>;

    static Screen CurrentScreen();
    void SetFinger(bool isOn);

    float fingerOnSeconds = 0;
    std::optional<PointerEvent> pendingPress;
    float pressedSeconds = 0;
    Screen prevScreen;
};

} // namespace outgrow
