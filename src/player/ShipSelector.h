#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The hangar screen.
class ShipSelector : public Behaviour {
    COMPONENT(ShipSelector, Behaviour)

    static inline Ref<ShipSelector> Instance;
    void Awake() override { Instance = this; }

    // TODO(allies): a stand-in, with only what the game flow calls.
    void ApplyLanguage() {}
};

} // namespace outgrow
