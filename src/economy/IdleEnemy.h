#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The target that the ship shoots at on the preparation screen.
class IdleEnemy : public Behaviour {
    COMPONENT(IdleEnemy, Behaviour)

    static inline Ref<IdleEnemy> Instance;
    void Awake() override { Instance = this; }

    // TODO(shop): a stand-in, with only what the game flow calls.
    Ref<Object> targetObj;
    bool GetDamage(double /*damage*/) { return false; }
    void SetTarget(bool /*isActive*/) {}
};

} // namespace outgrow
