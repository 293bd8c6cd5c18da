#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The player's ship.
class PlayerController : public Behaviour {
    COMPONENT(PlayerController, Behaviour)

    static inline Ref<PlayerController> Instance;
    void Awake() override { Instance = this; }

    // TODO(player): a stand-in, with only what the game flow calls.
    void InitTouchStatus() {}
    void SetFloatingUiWithPlayerPos(bool /*isSlow*/) {}
    void ConsumeRentalUseCountAtBattleEnding() {}
    void OnEnterUniverse() {}
};

} // namespace outgrow
