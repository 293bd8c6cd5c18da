#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A control that is clicked, by a press that begins and ends while it is usable. `onDown` and `onUp` serve one that
/// acts while held; `onUp` is raised even if the button was locked meanwhile.
class Button : public Control, public PointerHandler {
    COMPONENT(Button, Control, onClick, onDown, onUp)

    ControlEvent<> onClick;
    ControlEvent<> onDown;
    ControlEvent<> onUp;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace engine
