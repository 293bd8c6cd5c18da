#pragma once

#include "core/Engine.h"
#include "player/SubweaponType.h"

namespace outgrow {

/// The ship's guns.
class PlayerWeapon : public Behaviour {
    COMPONENT(PlayerWeapon, Behaviour)

    // TODO(player): a stand-in, with only what the game flow calls.
    static void PRNG_SetSubWeapon_Univ(int /*universeNumber*/) {}
    static inline std::array<SubweaponType, 5> mySubWeaponTypes_Univ{};
    void ReleaseBomb() {}
};

} // namespace outgrow
