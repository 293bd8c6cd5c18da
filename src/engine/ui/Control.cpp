/*
 * Works out whether a control can be used or is held down, and derives its tint from that.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"

namespace engine {

bool Control::IsUsable() const
{
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        if (const CanvasGroup* group = object->Get<CanvasGroup>(); group && group->IsLive() && !group->IsInteractable())
            return false;
    }
    return interactable && IsLive();
}

bool Control::IsPressed() const
{
    return Interface::IsPressed(Owner()) && IsUsable();
}

Color Control::Tint() const
{
    // Just its own flag gives the disabled colour: a control locked by a group counts as not
    // pressed, so it shows the normal one.
    if (!interactable)
        return colors.disabled;
    return IsPressed() ? colors.pressed : colors.normal;
}

} // namespace engine
