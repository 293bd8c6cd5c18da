#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Box.h"

/// What a player could read and press right now, for tools that play the game. All in pixels from the bottom left.
namespace engine::ScreenSurvey {

struct VisibleLabel {
    Ref<Object> object;
    /// Without its tags.
    std::string text;
    Box box;
    /// The part of the box that the screen and the masks above it let through.
    Box shown;
    /// It does not fit its rectangle, fits only by breaking a word, or leaves the screen other than under a mask.
    bool overflows = false;
};

struct PressableControl {
    Ref<Object> object;
    Box box;
    /// A pixel at which a finger reaches it.
    Vec2 point{0};
};

/// In painting order.
std::vector<VisibleLabel> Labels();
/// The controls that are usable and that nothing covers wholly, in painting order.
std::vector<PressableControl> Controls();

/// The topmost of them with that name. "Row/Buy" also asks for an ancestor named "Row".
std::optional<PressableControl> FindControl(std::string_view name);

} // namespace engine::ScreenSurvey
