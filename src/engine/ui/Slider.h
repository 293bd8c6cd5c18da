#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A value from 0 to 1, set by sliding a finger across it. The handle travels the width of its own parent.
class Slider : public Control, public DragHandler {
    COMPONENT(Slider, Control, value, fill, handle, onChange)

    /// Also raised when code changes the value.
    ControlEvent<float> onChange;

    void OnEnable() override { Show(); }

    float Value() const { return value; }
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void Show();

    float value = 0;
    Ref<Image> fill;
    Ref<Rect> handle;
};

} // namespace engine
