#include "engine/ui/Button.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::OnPointerDown(const PointerEvent&)
{
    if (IsUsable())
        onDown.Raise(*this);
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
