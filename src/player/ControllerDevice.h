#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Watches for a gamepad.
class ControllerDevice {
public:
    // TODO(player): a stand-in, with only what the game flow calls.
    static inline bool isConnected = false;
};

} // namespace outgrow
