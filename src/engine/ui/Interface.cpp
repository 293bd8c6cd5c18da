/*
 * Turns touches into pointer and drag callbacks on scene objects. An update lays the canvases out,
 * then follows each touch: it finds the topmost object under it, sends exits and enters, and
 * handles the press, drag or lift. A record per finger carries what was pressed and dragged from
 * frame to frame, and is dropped when the touch ends. The fingers share one selection, which a new
 * press replaces or clears.
 */
#include "engine/ui/Interface.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"

namespace engine {
namespace {

/// How far a finger may stray, in screen heights, before its press becomes a drag.
constexpr float dragThreshold = 0.0125f;

struct Finger {
    int id = 0;
    Vec2 landedAt{0};
    Vec2 position{0};
    /// The objects with a handler that it is over, innermost first.
    std::vector<Ref<Object>> entered;
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool isDragging = false;
    bool canClick = true;

    // False while another handler, even a child of the pressed one, is innermost under the finger;
    // sliding back makes it true again.
    bool IsOnPressed() const { return pressed && !entered.empty() && entered.front() == pressed; }
};

std::map<int, Finger> fingers;
Ref<Object> selected;

template <class Handler>
bool HasLive(const Object& object)
{
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsLive() && dynamic_cast<const Handler*>(component.get());
    });
}

template <class Handler>
Object* NearestWith(Object* object)
{
    while (object && !HasLive<Handler>(*object))
        object = object->Parent();
    return object;
}

/// A handler without a graphic is an invisible touch area.
bool TakesTaps(const Object& object)
{
    // A disabled graphic stops taps on its object even if a live handler sits there; handlers are
    // looked for only where there is no graphic.
    const Graphic* graphic = object.Get<Graphic>();
    return graphic ? graphic->IsLive() && graphic->TakesTaps() : HasLive<PointerHandler>(object);
}

Vec2 ToLocal(const Object& object, Vec2 pixel)
{
    const Canvas* canvas = object.GetInParents<Canvas>();
    while (canvas && !canvas->IsOutermost())
        canvas = canvas->Owner().Parent()->GetInParents<Canvas>();
    if (!canvas)
        return pixel;
    // With a canvas height of 800 on a screen of 1000 by 500, the canvas is 1600 by 800, and pixel
    // (750, 250) lands at (400, 0) from its centre.
    const Vec2 onCanvas = (pixel / Vec2(Device::Current().ScreenSize()) - 0.5f) * canvas->Size();
    return Vec2(object.ToLocal(canvas->Owner().ToWorld({onCanvas, 0})));
}

template <class Handler>
void Send(const Finger& finger, Ref<Object> object, void (Handler::*callback)(const PointerEvent&))
{
    if (!object)
        return;
    const PointerEvent event{finger.id, finger.position, ToLocal(*object, finger.position)};
    // By index, since a callback may add components.
    for (size_t i = 0; i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsLive())
            component.Guarded([&] { (handler->*callback)(event); });
    }
}

void Hover(Finger& finger, Object* hit)
{
    std::vector<Ref<Object>> now;
    for (Object* object = hit; object; object = object->Parent()) {
        if (HasLive<PointerHandler>(*object))
            now.emplace_back(object);
    }
    // Stored before the callbacks run, so a handler that asks whether it is pressed gets the
    // answer for the new position.
    const std::vector<Ref<Object>> before = std::exchange(finger.entered, now);
    for (const Ref<Object>& object : before) {
        if (std::ranges::count(now, object) == 0)
            Send(finger, object, &PointerHandler::OnPointerExit);
    }
    for (const Ref<Object>& object : now) {
        if (std::ranges::count(before, object) == 0)
            Send(finger, object, &PointerHandler::OnPointerEnter);
    }
}

void Press(Finger& finger)
{
    finger.landedAt = finger.position;
    finger.pressed = finger.entered.empty() ? nullptr : finger.entered.front();
    finger.dragged = NearestWith<DragHandler>(finger.pressed.Get());
    const Control* control = finger.pressed ? finger.pressed->Get<Control>() : nullptr;
    // Pressing anything but a usable control clears the selection, which is how a tap elsewhere
    // ends text editing. It is set before OnPointerDown, so a handler can still select something
    // else.
    selected = control && control->IsUsable() ? finger.pressed : nullptr;
    Send(finger, finger.pressed, &PointerHandler::OnPointerDown);
}

void Drag(Finger& finger)
{
    // On a screen 800 pixels high, a finger must stray more than 10 pixels.
    const float threshold = dragThreshold * static_cast<float>(Device::Current().ScreenHeight());
    if (finger.dragged && !finger.isDragging && glm::distance(finger.position, finger.landedAt) > threshold) {
        finger.isDragging = true;
        // When an object further up takes the drag, the pressed one hears OnPointerUp now and is
        // forgotten, so that Lift does not send it a second one. An object that handles both stays
        // pressed until the finger lifts.
        if (finger.pressed != finger.dragged)
            Send(finger, std::exchange(finger.pressed, nullptr), &PointerHandler::OnPointerUp);
        Send(finger, finger.dragged, &DragHandler::OnDragBegin);
    }
    if (finger.isDragging)
        Send(finger, finger.dragged, &DragHandler::OnDrag);
}

void Lift(Finger& finger)
{
    Send(finger, finger.pressed, &PointerHandler::OnPointerUp);
    // A drag does not end in a click, even back where it began. The click is decided after
    // OnPointerUp, so a handler can still cancel it there.
    if (finger.isDragging)
        Send(finger, finger.dragged, &DragHandler::OnDragEnd);
    else if (finger.canClick && finger.IsOnPressed())
        Send(finger, finger.pressed, &PointerHandler::OnPointerClick);
    Hover(finger, nullptr);
}

void Follow(const Touch& touch)
{
    Finger& finger = fingers[touch.fingerId];
    finger.id = touch.fingerId;
    finger.position = touch.position;
    finger.canClick &= !touch.isCancelled;
    Hover(finger, Interface::ObjectAt(touch.position));
    if (touch.phase == Touch::Phase::Began)
        Press(finger);
    else
        Drag(finger);
    if (touch.phase == Touch::Phase::Ended) {
        Lift(finger);
        fingers.erase(touch.fingerId);
    }
}

} // namespace

void PointerEvent::CancelClick() const
{
    if (const auto finger = fingers.find(fingerId); finger != fingers.end())
        finger->second.canClick = false;
}

void Interface::Update()
{
    // The visitor is empty because the walk is wanted for its layout alone.
    for (Canvas* canvas : Canvas::Showing())
        canvas->Walk(Canvas::Skip::Invisible, [](Object&, const Placement&) {});
    for (const Touch& touch : Input::Touches())
        Follow(touch);
}

Object* Interface::Selected()
{
    return selected.Get();
}

void Interface::Select(Ref<Object> object)
{
    selected = object;
}

bool Interface::IsPressed(const Object& object)
{
    return std::ranges::any_of(fingers, [&](const auto& entry) {
        return entry.second.pressed.Get() == &object && entry.second.IsOnPressed();
    });
}

Object* Interface::ObjectAt(Vec2 pixel)
{
    Object* topmost = nullptr;
    for (Canvas* canvas : Canvas::Showing()) {
        // Visits come in painting order, so the last match is the one on top. It may have no
        // handler, and then Hover looks for one among its parents.
        canvas->Walk(Canvas::Skip::Untouchable, [&](Object& object, const Placement& placement) {
            if (placement.clip.Contains(pixel) && Rect::BoundsOf(object).Contains(placement.ToLocal(pixel)) &&
                TakesTaps(object))
                topmost = &object;
        });
    }
    return topmost;
}

Object* Interface::HandlerAt(Vec2 pixel)
{
    return NearestWith<PointerHandler>(ObjectAt(pixel));
}

} // namespace engine
