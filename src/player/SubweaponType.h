#pragma once

#include "core/Engine.h"

namespace outgrow {

/// What fills a slot of the ship's weapon, known elsewhere as `PlayerWeapon::SUBWEAPON_TYPE`: the main gun (`None`),
/// front guns (F), side guns (S), bombs (B) or the buster weapon.
NAMED_ENUM(SubweaponType, None, F_Three_A, F_Three_B, F_Slasher_A, F_Slasher_B, F_AccelatingBolt_A, F_AccelatingBolt_B,
           S_HomingR, S_HomingL, S_Shuriken_R, S_Shuriken_L, S_HomingBomb_R, S_HomingBomb_L, B_BigMissile, B_WideLaser,
           B_VoidBomb, Buster_Harpoon);

} // namespace outgrow
