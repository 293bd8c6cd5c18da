#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The scripted first battle.
class DemoBattle : public Behaviour {
    COMPONENT(DemoBattle, Behaviour)

    static inline Ref<DemoBattle> Instance;
    void Awake() override { Instance = this; }

    // TODO(battle): a stand-in, with only what the game flow calls.
    static constexpr int difficultyInt = 4;
    bool IsPlaying() const { return false; }
    void Play(bool /*isActive*/) {}
    static constexpr int shotPowLevel = 3;
    static constexpr float demoMangenetPow = 4;
};

} // namespace outgrow
