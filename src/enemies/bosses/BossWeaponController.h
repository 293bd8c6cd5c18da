#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Keeps a boss's weapon on its mount, whatever hits it.
class BossWeaponController : public Behaviour {
    COMPONENT(BossWeaponController, Behaviour)

    void Update() override;
};

} // namespace outgrow
