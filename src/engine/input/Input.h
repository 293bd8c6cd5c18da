#pragma once

#include <glm/vec2.hpp>

#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Keys and gamepad buttons. A gamepad's button n has the code 330 + n, and means the same button on every pad.
enum class Key {
    None = 0,
    Backspace = 8,
    Enter = 13,
    /// A phone's back key; Escape on a keyboard.
    Back = 27,
    PadStart = 330,
    PadLeftShoulder = 338,
    PadRightShoulder = 339,
    PadLeftTrigger = 340,
    PadRightTrigger = 341,
    PadY = 342,
    PadB = 343,
    PadA = 344,
    PadX = 345,
};

/// One finger on the screen. Each button of the mouse is a finger too.
struct Touch {
    enum class Phase { Began, Held, Ended };

    /// Never used again by a later touch.
    int fingerId = 0;
    /// The pointer that this finger drives: the lowest that was free when it landed, or the mouse button's number.
    int pointer = 0;
    /// In screen pixels, from the bottom left corner.
    glm::vec2 position{};
    Phase phase = Phase::Began;
    /// The touch ended because the application lost the screen, so it must not count as a click.
    bool isCancelled = false;
};

} // namespace engine

/// What the player is doing in this frame. A press and its release never fall into the same frame, however quick.
namespace engine::Input {

/// The first finger or the left mouse button, and the second finger or the right button.
constexpr int primaryPointer = 0;
constexpr int secondaryPointer = 1;

bool IsPointerHeld(int pointer = primaryPointer);
bool WasPointerPressed(int pointer = primaryPointer);
bool WasPointerReleased(int pointer = primaryPointer);
/// Where the pointer is, or last was: in screen pixels, from the bottom left corner.
glm::vec2 PointerPosition(int pointer = primaryPointer);

/// The fingers in the order of their pointers, with those that were lifted in this frame.
std::span<const Touch> Touches();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);

/// The names of the connected gamepads.
std::span<const std::string> PadNames();
/// The horizontal and vertical axes, -1 to 1, with right and up positive. Exactly 0 at rest.
glm::vec2 Stick();

/// The UTF-8 text typed in this frame (see `Device::SetTextInput`).
std::string_view TypedText();

} // namespace engine::Input
