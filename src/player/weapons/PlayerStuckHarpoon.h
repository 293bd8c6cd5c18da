#pragma once

#include "core/Engine.h"

namespace outgrow {

/// A harpoon that stays in the enemy it struck, and fires into it again whenever another harpoon strikes. It lasts as
/// long as that enemy and the battle do.
class PlayerStuckHarpoon : public Behaviour {
    COMPONENT(PlayerStuckHarpoon, Behaviour, damage)

    /// Of each of its bolts.
    double damage = 0;

    void DamageWhale() const;

    void Update() override;
    void OnDisable() override { Destroy(Owner()); }
};

} // namespace outgrow
