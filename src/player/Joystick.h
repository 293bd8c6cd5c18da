#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The gamepad's buttons. The platform numbers them alike on every pad, so one map serves everywhere.
struct Joystick {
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
