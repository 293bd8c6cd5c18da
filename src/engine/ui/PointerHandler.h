#pragma once

#include "engine/math/Math.h"

namespace engine {

/// What one finger is doing. It may be kept, to cancel the click later.
struct PointerEvent {
    int fingerId = 0;
    /// In screen pixels.
    Vec2 position{0};
    /// In the space of the object that receives the event.
    Vec2 localPosition{0};

    /// Lifting this finger will not count as a click.
    void CancelClick() const;
};

/// A component that also derives from this hears of fingers while it is live, whether or not a control on its object
/// is interactable. A press goes to the nearest object that has a handler, on or above the graphic under the finger;
/// entering and leaving go to all that have. A finger enters when it lands and leaves when it lifts.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the finger lifts, and when a drag above takes it over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, if the finger lifted where it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// The nearest one on or above a pressed object takes the finger over once it has moved a little.
class DragHandler : public PointerHandler {
public:
    virtual void OnDragBegin(const PointerEvent&) {}
    /// Every frame until the finger lifts.
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

} // namespace engine
