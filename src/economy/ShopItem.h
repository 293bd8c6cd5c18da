/*
 * Gives shop items the fixed numbers by which saves know them, and lists the traits that describe
 * an item. The groups start at 1, 100, 448 and 512, and a name without a number takes the one
 * after its predecessor. Inserting, moving or deleting a name therefore renumbers the rest of its
 * group and makes old saves point at other items. The `_NotUsed` names hold their places for that
 * reason: without those two, `OnceInShpRnwl_xScoreNextBattleDefault` would fall from 462 to 460.
 * Digits inside a name aren't its number: `Achieve100_Perk_00SizeLv_1` is 537, not 612.
 */
#pragma once

#include "engine/content/NamedEnum.h"

namespace outgrow {

/// Everything that the coin centre sells or awards, known elsewhere as `CoinShopMenu::ITEM`. Saves hold the numbers.
NAMED_ENUM(ShopItem, None = 0,

           // Buster weapons
           WeaponForGap1At3_Harpoon = 1, WeaponForGap2_TimeAt5, WeaponForGap3_PowerAt6,

           // Allies
           FriendWeapon_Msec0_AntiM_Rifle = 100, FriendWeapon_Msec0_HandGun, FriendWeapon_Msec0_Rifle,
           FriendWeapon_Msec1_Helicopter, FriendWeapon_Msec1_Minigun, FriendWeapon_Msec2_JetFighter,
           FriendWeapon_Msec2_AA_Missile, FriendWeapon_Msec3_JetBomber, FriendWeapon_Msec4_Airship,
           FriendWeapon_RocketLauncher, FriendWeapon_RailGun, FriendItem_CheeringFlag, F_W_Msec5_GiantRocket,
           FW_ZoneId6_EarthShield, FW_ZoneId7_SpaceBattleShip, FW_ZoneId8_SpaceDreadnought, FW_ZoneId9_NotFixed,
           FW_ZoneId10_HeroRobot, FW_ZoneId10_HeroRobot_vortexGun,

           // Sold once in each universe, or once after each restock
           OnceInUniv_Prophecy_Memento = 448, OnceInShpRnwl_xScoreNextBattle, OnceInShpRnwl_xDamageNextBattle,
           OnceInShpRnwl_xTimerSlowerNextBattle, OnceInUniv_Skill_G_Growth, OnceInUniv_Skill_HellFire,
           OnceInUniv_Skill_SdwClone, OnceInShpRnwl_RareCoin_Ad, OnceInShpRnwl_RechargeSkill, OnceInUniv_Skill_Critical,
           OnceInUniv_Skill_G_Finger, OnceInUniv_Skill_S_Shield, _NotUsedOnceInShpRnwl_SkillLv_SdwClone,
           _NotUsedOnceInShpRnwl_SkillLv_Critical, OnceInShpRnwl_xScoreNextBattleDefault,
           OnceInShpRnwl_xDamageNextBattleDefault, OnceInShpRnwl_xTimerSlowerNextBattleDefault, RechargeFighter,

           // Achievements
           Achieve000_Share = 512, Achieve001_FirstFlightClear, Achieve002_DestroyCoinboxBoss, Achieve003_DestroyReaper,
           Achieve004_PurchaseItem, Achieve005_EnterPortal, Achieve006_Memento_Rarity0_1, Achieve007_Memento_Rarity0_3,
           Achieve008_Memento_Rarity1_1, Achieve009_Memento_Rarity2_1, Achieve010_Memento_Rarity3_1,
           Achieve011_Memento_Rarity4_1, Achieve012_Memento_Rarity5_1, Achieve013_Memento_Rarity6_1,
           Achieve014_Memento_Rarity7_1, Achieve015_Enemy_1000, Achieve016_Enemy_100000, Achieve017_Enemy_10000000,
           Achieve018_Boss_1, Achieve019_Boss_100, Achieve020_Boss_10000, Achieve021_Buster_1_1, Achieve022_Buster_1_10,
           Achieve023_Buster_2_1, Achieve024_Buster_2_10, Achieve100_Perk_00SizeLv_1, Achieve101_Perk_01ShotLv_1,
           Achieve102_Perk_02WeaponLv_1, Achieve103_Perk_03TimeLv_1, Achieve104_Perk_04CritRate_1,
           Achieve105_Perk_05CritDmg_1, Achieve106_Perk_06RamDmg_1, Achieve107_Perk_07BoltMax_1,
           Achieve108_Perk_08BoltMin_1, Achieve109_Perk_09SlowBossTimer_1, Achieve110_Perk_10ReduceSector_1,
           Achieve111_Perk_11SCarryOver_1, Achieve112_Perk_12BattleTime_1, Achieve113_Perk_13ItemRate_1,
           Achieve114_Perk_14xScore_1, Achieve115_Perk_15CoinBoxRate_1, Achieve116_Perk_16xBonus_1,
           Achieve117_Perk_17Magnet_1, Achieve118_Perk_18Portal_1, Achieve119_PerkCollector, Achieve150_Enemy_10000,
           Achieve151_Enemy_50000, Achieve152_Enemy_250000, Achieve153_Enemy_500000, Achieve154_Enemy_1000000,
           Achieve180_Boss_25, Achieve181_Boss_500, Achieve182_Boss_1000, Achieve183_Boss_5000, Achieve184_Boss_100000,
           Achieve025_OpendGiftBox_1, Achieve026_OpenGiftBox_8, Achieve027_OpenedGiftBox_888, Achieve0000_Share_77,
           Achieve0080_Memento_Rarity1_7, Achieve185_purchaseQFighterBeta, Achieve186_ReadAllHelp,
           Achieve187_ReturnedHome,

           SoulInfoUI = 1022, LastIndex = 1023);

/// A trait of a shop item, shown as a bullet point in its purchase dialog.
enum class ITM_SPC {
    // Has the value 0, so a zero-initialised trait means none.
    None,
    Prophecy,
    ParamUp_OneShotBattle,
    Skill,
    SkillLv,
    Rarecoin,
    Recharge,
    // Shares its name with a `ShopItem`, but not its number: the trait is 7 and the item 465.
    // Being a scoped enum, this one doesn't convert to the other or to an int without a cast.
    RechargeFighter,
    Harpoon,
    AutoFire,
    Homing,
    Penetrating,
    Explosive,
    BurstFire,
    RapidFire,
    HighSpeed,
    Chaser,
    TransportVehicle,
    // The last trait, at 18. No trait has a number written out, so a new one placed after this
    // leaves the existing values as they are, while one placed higher shifts those below it.
    Bunker,
};

} // namespace outgrow
