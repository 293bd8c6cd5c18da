#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Watches for a gamepad, and notices within a second that one has come or gone.
class ControllerDevice : public Behaviour {
    COMPONENT(ControllerDevice, Behaviour)

    static inline bool isConnected = false;

    void Awake() override { Run(Watch()); }

private:
    static Routine Watch();
};

} // namespace outgrow
