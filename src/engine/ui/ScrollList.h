#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"

namespace engine {

/// Scrolls its content up and down under a finger, coasting when let go and springing back from beyond its ends.
/// The content hangs from the top edge of its parent, which is the window onto it.
class ScrollList : public Behaviour, public DragHandler {
    COMPONENT(ScrollList, Behaviour, content, thumb)

    void LateUpdate() override;

    Rect& Content() const { return *content; }
    /// How far down the list has been scrolled, in canvas units.
    float Offset() const { return content->AnchoredPosition().y; }
    void SetOffset(float offset);
    void ScrollToTop() { SetOffset(0); }

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { grip.reset(); }
    void OnPointerEnter(const PointerEvent&) override { velocity = 0; }
    void OnDisable() override { grip.reset(); }

private:
    float WindowHeight() const;
    float LargestOffset() const;
    void ShowThumb();

    Ref<Rect> content;
    /// Shows the part in view along the height of its parent.
    Ref<Rect> thumb;

    /// While dragged: the offset minus the finger's height.
    std::optional<float> grip;
    float velocity = 0;
};

} // namespace engine
