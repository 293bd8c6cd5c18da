#pragma once

#include "core/Engine.h"

namespace outgrow {

/// A lock over a menu button.
class UnlockNew : public Behaviour {
    COMPONENT(UnlockNew, Behaviour)

    // TODO(economy): a stand-in, with only what the game flow calls.
    int lockId = 0;

    void Lock() {}
    void OpenLock() {}
};

} // namespace outgrow
