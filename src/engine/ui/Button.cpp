#include "engine/ui/Button.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::OnPointerDown(const PointerEvent& event)
{
    // A press that lands while the button is locked never clicks it, even if it is unlocked before the finger lifts.
    if (IsUsable())
        onDown.Raise(*this);
    else
        event.CancelClick();
}

void Button::OnPointerUp(const PointerEvent&)
{
    onUp.Raise(*this);
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsUsable())
        onClick.Raise(*this);
}

} // namespace engine
