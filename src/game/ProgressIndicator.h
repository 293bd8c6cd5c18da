#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The bar that shows the ship's way through the zone.
class ProgressIndicator : public Behaviour {
    COMPONENT(ProgressIndicator, Behaviour)

    static inline Ref<ProgressIndicator> Instance;
    void Awake() override { Instance = this; }

    // TODO(game): a stand-in, with only what the game flow calls.
    void OnStartBattle() {}
    void OnEnterArea() {}
    void OnEnterZone() {}
    void OnExitBattle() {}
    void OnEnterUniverse() {}
};

} // namespace outgrow
