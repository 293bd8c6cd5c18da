#pragma once

#include "engine/scene/Object.h"

/// Turns fingers into pointer events, and keeps the canvases laid out.
namespace engine::Interface {

/// Once a frame, as soon as the frame's input is known.
void Update();

/// The control that was last pressed while usable; none once anything else has been pressed.
Object* Selected();
void Select(Ref<Object> object);

/// A finger that pressed the object is still on it.
bool IsPressed(const Object& object);

/// The topmost object that takes taps at a screen pixel.
Object* ObjectAt(Vec2 pixel);
/// The object that a press at a screen pixel would go to.
Object* HandlerAt(Vec2 pixel);

} // namespace engine::Interface
