#pragma once

#include "core/PoolTags.h"
#include "player/SubweaponType.h"

namespace outgrow {

/// The parts of the weapon, in the order in which the grades raise them. The first five are the loadout's slots.
enum class WeaponPart { FrontA, FrontB, Bomb, SideR, SideL, MainGun, Buster };

/// What is fixed about one kind of weapon.
struct SubweaponFacts {
    WeaponPart part;
    BulletsTag bullet;
    /// Magazines from one shot to the next, before the level shortens that.
    int reloadFactor;
    double damage;
    std::string_view sound;

    static const SubweaponFacts& Of(SubweaponType type);
};

} // namespace outgrow
