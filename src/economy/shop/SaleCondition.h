#pragma once

#include "economy/ShopItem.h"

namespace outgrow {

/// What puts an entry on sale, known elsewhere as `CoinShopMenu::CND_TYPE`. Saves hold the numbers, which are not
/// those of the items. The achievements' conditions come from `ConditionOf`.
enum class SaleCondition {
    None = 0,
    WeaponForGap1At3_Harpoon,

    FriendWeapon_Msec0_HandGun = 99,
    Clear_Msec0,
    FriendWeapon_Msec1_Helicopter,
    FriendWeapon_Msec2_JetFighter,
    FriendWeapon_Msec3_JetBomber,
    FriendWeapon_Msec4_Airship,
    FriendWeapon_Msec1_Minigun,
    FriendWeapon_Msec2_AA_Missile,
    FriendWeapon_RailGun,
    F_W_Msec5_GiantRocket,
    FW_ZoneId6_EarthShield,
    FW_ZoneId7_SpaceBattleShip,
    FW_ZoneId8_SpaceDreadnought,
    FW_ZoneId10_HeroRobot = 113,
    FW_ZoneId10_HeroRobot_vortexGun,

    OnceInUniv_Prophecy_Memento = 448,
    OnceInShpRnwl_xScoreNextBattle,
    OnceInShpRnwl_xDamageNextBattle,
    OnceInShpRnwl_xTimerSlowerNextBattle,
    OnceInUniv_Skill_G_Growth,
    OnceInUniv_Skill_HellFire,
    OnceInUniv_Skill_SdwClone,
    OnceInShpRnwl_RareCoin_Ad,
    OnceInShpRnwl_RechargeSkill,
    OnceInUniv_Skill_Critical,
    OnceInShpRnwl_xScoreNextBattleDefault,
    OnceInShpRnwl_xDamageNextBattleDefault,
    OnceInShpRnwl_xTimerSlowerNextBattleDefault,
    OnceInUniv_Skill_G_Finger,
    OnceInUniv_Skill_S_Shield,
    RechargeFighter,

    LastIndex = 1023,
};

/// An achievement's condition has the number of its item.
constexpr SaleCondition ConditionOf(ShopItem achievement)
{
    return static_cast<SaleCondition>(achievement);
}

} // namespace outgrow
