#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The gamepad's buttons by their use.
class Joystick {
public:
    // TODO(player): a stand-in, with only what the game flow calls.
    static constexpr Key start = Key::PadStart;
    static constexpr Key lT = Key::PadLeftShoulder;
    static constexpr Key rT = Key::PadRightShoulder;
    static constexpr Key a = Key::PadA;
    static constexpr Key b = Key::PadB;
    static constexpr Key x = Key::PadX;
    static constexpr Key y = Key::PadY;
    static constexpr Key l2T = Key::PadLeftTrigger;
    static constexpr Key r2T = Key::PadRightTrigger;
};

} // namespace outgrow
