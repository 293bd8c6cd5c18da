/*
 * Pointer events set two flags and Update takes one of them back: isFingerOn ends after a second
 * or on a change of screen, while isSelected waits for the pointer to leave.
 */
#include "story/help/ReportWhenPointerIsOnButton.h"

#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(ReportWhenPointerIsOnButton);

namespace {

constexpr float longestReportSeconds = 1;
constexpr float longPressSeconds = 1;

} // namespace

ReportWhenPointerIsOnButton::Screen ReportWhenPointerIsOnButton::CurrentScreen()
{
    return {GameController::gameState, GameController::mainmenuSubstate};
}

void ReportWhenPointerIsOnButton::OnEnable()
{
    SetFinger(false);
    prevScreen = CurrentScreen();
}

void ReportWhenPointerIsOnButton::SetFinger(bool isOn)
{
    isFingerOn = isSelected = isOn;
    fingerOnSeconds = 0;
    pendingPress.reset();
}

void ReportWhenPointerIsOnButton::OnPointerDown(const PointerEvent& event)
{
    if (Interface::Selected() != &Owner())
        return;
    // The event is kept so that Update can cancel its click once the press has lasted one real
    // second.
    pendingPress = event;
    pressedSeconds = 0;
}

void ReportWhenPointerIsOnButton::Update()
{
    fingerOnSeconds += Time::Delta();
    // exchange stores the current screen and yields the former one, so a change is seen once.
    if (std::exchange(prevScreen, CurrentScreen()) != CurrentScreen() || fingerOnSeconds > longestReportSeconds)
        isFingerOn = false;

    pressedSeconds += Time::RealDelta();
    if (pendingPress && pressedSeconds >= longPressSeconds) {
        pendingPress->CancelClick();
        pendingPress.reset();
    }
}

} // namespace outgrow
