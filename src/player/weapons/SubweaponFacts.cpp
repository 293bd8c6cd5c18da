/*
 * Holds the fixed facts of the weapon kinds in one constant table, which is indexed by the kind's
 * enum value.
 */
#include "player/weapons/SubweaponFacts.h"

namespace outgrow {

// The reference stays valid for the whole run, as the table is static. `type` must be one of the
// named kinds, since the index is not checked.
const SubweaponFacts& SubweaponFacts::Of(SubweaponType type)
{
    using enum WeaponPart;
    using enum BulletsTag;
    // Rows must stand in the order of SubweaponType. S_HomingR, for one, sits on SideR, spawns a
    // HomingBolt, has a reload factor of 6 and deals 4 before the level multiplier.
    static constexpr SubweaponFacts table[] = {
        {MainGun, None, 0, 1, "Hit_00"},                 // None
        {FrontA, Bolt, 1, 1, "Hit_00"},                  // F_Three_A
        {FrontB, Bolt, 2, 1, "Hit_00"},                  // F_Three_B
        {FrontA, PlayerBlade, 1, 1, "se_attacksword_1"}, // F_Slasher_A
        {FrontB, PlayerBlade, 2, 1, "se_attacksword_1"}, // F_Slasher_B
        {FrontA, PlayerPenetrator, 1, 1, "explosion_1"}, // F_AccelatingBolt_A
        {FrontB, PlayerPenetrator, 2, 1, "explosion_1"}, // F_AccelatingBolt_B
        {SideR, HomingBolt, 6, 4, "missil_1"},           // S_HomingR
        {SideL, HomingBolt, 6, 4, "missil_1"},           // S_HomingL
        {SideR, ShurikenBolt, 6, 1, "randomize_6"},      // S_Shuriken_R
        {SideL, ShurikenBolt, 6, 1, "randomize_6"},      // S_Shuriken_L
        {SideR, HomingBolt, 8, 1, "missileLaunch"},      // S_HomingBomb_R
        {SideL, HomingBolt, 8, 1, "missileLaunch"},      // S_HomingBomb_L
        {Bomb, BigBomb, 96, 64, "randomize_13"},         // B_BigMissile
        {Bomb, PlayerLaser, 96, 1, "Hit_00"},            // B_WideLaser
        {Bomb, PlayerTrapBomb, 96, 8, "randomize_13"},   // B_VoidBomb
        {Buster, Buster_Harpoon, 0, 32, "randomize_13"}, // Buster_Harpoon
    };
    // Catches a kind added without its row, but not two rows swapped.
    static_assert(std::size(table) == static_cast<size_t>(SubweaponType::Buster_Harpoon) + 1);
    return table[static_cast<size_t>(type)];
}

} // namespace outgrow
