#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The size ruler and the zone banner.
class Ruler : public Behaviour {
    COMPONENT(Ruler, Behaviour)

    static inline Ref<Ruler> Instance;
    void Awake() override { Instance = this; }

    // TODO(universe): a stand-in, with only what the game flow calls.
    void OnStartBattle() {}
    void OnExitBattle() {}
    static void ApplyCurrentLanguage() {}
};

} // namespace outgrow
