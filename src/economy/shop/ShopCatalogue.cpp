/*
 * Holds the table of what the shop can offer and answers look-ups by item. Small builder functions
 * fill in what entries of one kind share, and the table is then built once at start-up and never
 * changed, so pointers into it stay valid. SaleRules reads each entry's type and condition, so the
 * condition of an item added here also needs a rule there before the item can go on sale. Props
 * come from a separate list, which SpawnPropItem searches.
 */
#include "economy/shop/ShopCatalogue.h"

#include "core/PrefabAtlas.h"

namespace outgrow {

namespace {

using enum ShopItem;
using enum ShopCategory;
using enum PurchaseKind;
using enum WORD_KEY;

// Shown by achievements that pay coins; Unlock puts another icon in its place.
constexpr auto rareCoinIcon = "Shop/RareCoin";

// Price and zone are both integers, so swapping them would compile unnoticed: 24, 1 for the
// helicopter is a price of 24 in zone 1. The zone does not decide the sale; the railgun has zone 4
// here, while its rule asks for the boss of zone 5.
ShopEntry Ally(ShopItem item, SaleCondition condition, int price, int zone, std::string_view icon, WORD_KEY name,
               std::vector<ITM_SPC> specs)
{
    // Filled by position, so the values must follow the order of ShopEntry's fields; __none holds
    // the place of a text that allies do not have.
    return {Cnvrsn, item, condition, Permanent, price, icon, name, __none, cc_fellowWeapon, std::move(specs), zone};
}

// Boosters have a price of 0. The extra and the default one of a pair share a name and differ in
// item, condition and icon.
ShopEntry Booster(ShopItem item, SaleCondition condition, std::string_view icon, WORD_KEY name)
{
    return {Cnvrsn, item, condition,     Consumable_Battle, 0,
            icon,   name, cc_nextBattle, cc_consumable,     {ITM_SPC::ParamUp_OneShotBattle}};
}

// Being in the Soul category matters beyond this table: the row takes the soul colour and icon,
// and PoolUI destroys it instead of reusing it.
ShopEntry SoulSkill(ShopItem item, SaleCondition condition, WORD_KEY name)
{
    return {Soul, item, condition, Skill_Univ, 0, {}, name, cc_whileInThisUniverse, cc_readyToUse, {ITM_SPC::Skill}};
}

// The name is always itm_recharge; what is refilled goes in the field after it.
ShopEntry Refill(ShopItem item, SaleCondition condition, std::string_view icon, WORD_KEY what, std::string_view amount,
                 ITM_SPC spec)
{
    ShopEntry entry{Cnvrsn, item, condition, Consumable_ShopRenewal, 0, icon, itm_recharge, what, __none, {spec}};
    entry.supplement = amount;
    return entry;
}

// The reward takes the place of the price. The goal is display text and takes no part in the test:
// a threshold such as x10,000 stands here and again as 10'000 in AchievementLadders, and both must
// be changed together.
ShopEntry Achievement(ShopItem item, int reward, WORD_KEY name, std::string_view goal = {})
{
    // ConditionOf gives the condition the item's own number, the key under which AllRules stores
    // the achievement's rule.
    ShopEntry entry{Achv, item, ConditionOf(item), Permanent, reward, rareCoinIcon, name};
    entry.description = goal;
    return entry;
}

/// An achievement that pays no coins, but brings what its icon shows into the game.
ShopEntry Unlock(ShopItem item, WORD_KEY name, std::string_view goal, std::string_view icon)
{
    // Starts as an ordinary achievement with a reward of 0, then swaps the coin icon.
    // Achieve007_Memento_Rarity0_3 shows the prophecy, whose rule asks for that very claim.
    ShopEntry entry = Achievement(item, 0, name, goal);
    entry.icon = icon;
    return entry;
}

// Items missing here have no prop of their own, among them F_W_Msec5_GiantRocket and
// FW_ZoneId10_HeroRobot. The cheering flag is the reverse case: it has a prop but no entry in the
// catalogue.
constexpr std::pair<ShopItem, PropsTag> props[] = {
    {FriendWeapon_Msec0_AntiM_Rifle, PropsTag::prop_antimaterialRifle},
    {FriendWeapon_Msec0_HandGun, PropsTag::prop_handGun},
    {FriendWeapon_Msec0_Rifle, PropsTag::prop_rifle},
    {FriendWeapon_Msec1_Helicopter, PropsTag::propHelicopter},
    {FriendWeapon_Msec1_Minigun, PropsTag::prop_Minigun},
    {FriendWeapon_Msec2_JetFighter, PropsTag::prop_Msec2_JetFighter},
    {FriendWeapon_Msec2_AA_Missile, PropsTag::prop_AAM_Lauhcer},
    {FriendWeapon_Msec3_JetBomber, PropsTag::prop_Msec4_JetBomber},
    {FriendWeapon_Msec4_Airship, PropsTag::prop_Msec04_StratosphericAirship},
    {FriendWeapon_RailGun, PropsTag::prop_Railgun},
    {FriendItem_CheeringFlag, PropsTag::prop_CheeringFlag},
    {FW_ZoneId6_EarthShield, PropsTag::Prop_EarthShield},
    {FW_ZoneId7_SpaceBattleShip, PropsTag::Prop_SpaceBattleShip},
    {FW_ZoneId8_SpaceDreadnought, PropsTag::Prop_SpaceDreadnought},
    {FW_ZoneId10_HeroRobot_vortexGun, PropsTag::prop_vortexGun},
};

} // namespace

// Each item and each condition should stand here once: FindEntry stops at the first match, and
// entries with the same condition would share one rule and one pre-sale latch. A condition need
// not bear its item's name: FriendWeapon_Msec0_AntiM_Rifle waits for Clear_Msec0, and the plain
// rifle uses None, whose rule is Always. The handgun costs 0, and its condition is the one that
// can be listed before the tutorial is finished. Entries that fit no builder are written out in
// full, in the order of ShopEntry's fields.
const std::vector<ShopEntry> ShopCatalogue::catalogsBluePrints{
    Ally(FriendWeapon_Msec0_AntiM_Rifle, CND_TYPE::Clear_Msec0, 16, 0, "Shop/HeavyRifle", itm_antiMRifile,
         {ITM_SPC::AutoFire, ITM_SPC::Penetrating}),
    Ally(FriendWeapon_Msec0_HandGun, CND_TYPE::FriendWeapon_Msec0_HandGun, 0, 0, "Shop/Handgun", itm_handgun,
         {ITM_SPC::AutoFire}),
    Ally(FriendWeapon_Msec0_Rifle, CND_TYPE::None, 12, 0, "Shop/Rifle", itm_rifle,
         {ITM_SPC::AutoFire, ITM_SPC::BurstFire, ITM_SPC::Penetrating}),
    Ally(FriendWeapon_Msec1_Helicopter, CND_TYPE::FriendWeapon_Msec1_Helicopter, 24, 1, "Shop/Helicopter",
         itm_helicopter, {ITM_SPC::TransportVehicle}),
    Ally(FriendWeapon_Msec1_Minigun, CND_TYPE::FriendWeapon_Msec1_Minigun, 20, 1, "Shop/Minigun", itm_minigun,
         {ITM_SPC::AutoFire, ITM_SPC::RapidFire, ITM_SPC::Penetrating}),
    Ally(FriendWeapon_Msec2_JetFighter, CND_TYPE::FriendWeapon_Msec2_JetFighter, 28, 2, "Shop/JetFighter",
         itm_jetFighter, {ITM_SPC::Chaser, ITM_SPC::AutoFire, ITM_SPC::RapidFire, ITM_SPC::Penetrating}),
    Ally(FriendWeapon_Msec2_AA_Missile, CND_TYPE::FriendWeapon_Msec2_AA_Missile, 20, 2, "Shop/Missiles", itm_aaMissile,
         {ITM_SPC::AutoFire, ITM_SPC::Homing}),
    Ally(FriendWeapon_Msec3_JetBomber, CND_TYPE::FriendWeapon_Msec3_JetBomber, 32, 3, "Shop/JetBomber", itm_jetBomber,
         {ITM_SPC::AutoFire, ITM_SPC::Homing}),
    Ally(FriendWeapon_Msec4_Airship, CND_TYPE::FriendWeapon_Msec4_Airship, 36, 4, "Shop/Airship", itm_haAirship,
         {ITM_SPC::AutoFire, ITM_SPC::Homing, ITM_SPC::Penetrating}),
    Ally(FriendWeapon_RailGun, CND_TYPE::FriendWeapon_RailGun, 20, 4, "Shop/Railgun", itm_railGun,
         {ITM_SPC::AutoFire, ITM_SPC::Penetrating}),
    Ally(F_W_Msec5_GiantRocket, CND_TYPE::F_W_Msec5_GiantRocket, 40, 5, "Shop/GiantRocket", itm_giantRocket,
         {ITM_SPC::Explosive, ITM_SPC::TransportVehicle}),
    Ally(FW_ZoneId6_EarthShield, CND_TYPE::FW_ZoneId6_EarthShield, 44, 5, "Shop/EarthShield", itm_earthShield,
         {ITM_SPC::Bunker}),
    Ally(FW_ZoneId7_SpaceBattleShip, CND_TYPE::FW_ZoneId7_SpaceBattleShip, 48, 6, "Shop/Battleship", itm_sBattleShip,
         {ITM_SPC::Bunker, ITM_SPC::AutoFire}),
    Ally(FW_ZoneId8_SpaceDreadnought, CND_TYPE::FW_ZoneId8_SpaceDreadnought, 52, 7, "Shop/Dreadnought",
         itm_sDreadnought, {ITM_SPC::Bunker, ITM_SPC::AutoFire}),
    Ally(FW_ZoneId10_HeroRobot, CND_TYPE::FW_ZoneId10_HeroRobot, 56, 10, "Shop/HeroRobot", itm_CaptainAstra,
         {ITM_SPC::Chaser, ITM_SPC::AutoFire}),
    Ally(FW_ZoneId10_HeroRobot_vortexGun, CND_TYPE::FW_ZoneId10_HeroRobot_vortexGun, 40, 10, "Shop/VortexGun",
         itm_vortexGun, {ITM_SPC::Explosive}),

    Booster(OnceInShpRnwl_xTimerSlowerNextBattle, CND_TYPE::OnceInShpRnwl_xTimerSlowerNextBattle, "Shop/ExtraTime",
            main_Time),
    Booster(OnceInShpRnwl_xTimerSlowerNextBattleDefault, CND_TYPE::OnceInShpRnwl_xTimerSlowerNextBattleDefault,
            "Hourglass", main_Time),
    Booster(OnceInShpRnwl_xScoreNextBattle, CND_TYPE::OnceInShpRnwl_xScoreNextBattle, "Shop/ExtraFund",
            inv_DescBattleFund),
    Booster(OnceInShpRnwl_xScoreNextBattleDefault, CND_TYPE::OnceInShpRnwl_xScoreNextBattleDefault, "Shop/Fund",
            inv_DescBattleFund),
    Booster(OnceInShpRnwl_xDamageNextBattle, CND_TYPE::OnceInShpRnwl_xDamageNextBattle, "Shop/ExtraDamage",
            inv_DescShotDamage),
    Booster(OnceInShpRnwl_xDamageNextBattleDefault, CND_TYPE::OnceInShpRnwl_xDamageNextBattleDefault, "Bolt",
            inv_DescShotDamage),

    {Cnvrsn,
     OnceInUniv_Prophecy_Memento,
     CND_TYPE::OnceInUniv_Prophecy_Memento,
     Consumable_Univ,
     0,
     "Shop/Prophecy",
     itm_prophecy,
     cc_whileInThisUniverse,
     cc_consumable,
     {ITM_SPC::Prophecy}},

    SoulSkill(OnceInUniv_Skill_Critical, CND_TYPE::OnceInUniv_Skill_Critical, skillName_Critical),
    SoulSkill(OnceInUniv_Skill_SdwClone, CND_TYPE::OnceInUniv_Skill_SdwClone, skillName_Clone),
    SoulSkill(OnceInUniv_Skill_G_Finger, CND_TYPE::OnceInUniv_Skill_G_Finger, skillName_GoldFinger),
    SoulSkill(OnceInUniv_Skill_G_Growth, CND_TYPE::OnceInUniv_Skill_G_Growth, skillName_GiantGrowth),
    SoulSkill(OnceInUniv_Skill_HellFire, CND_TYPE::OnceInUniv_Skill_HellFire, skillName_Hellfire),

    Refill(OnceInShpRnwl_RechargeSkill, CND_TYPE::OnceInShpRnwl_RechargeSkill, "Shop/Recharge", cc_unlockedSkills,
           "ALL +1", ITM_SPC::Recharge),
    Refill(ITEM::RechargeFighter, CND_TYPE::RechargeFighter, "Ship", _startButton, "MAX", ITM_SPC::RechargeFighter),
    {Cnvrsn,
     OnceInShpRnwl_RareCoin_Ad,
     CND_TYPE::OnceInShpRnwl_RareCoin_Ad,
     Consumable_ShopRenewal,
     0,
     "Shop/CoinPile",
     _rarecoin,
     cc_increaseRarecoin,
     cc_watchAd,
     {ITM_SPC::Rarecoin}},
    {Cnvrsn,
     WeaponForGap1At3_Harpoon,
     CND_TYPE::WeaponForGap1At3_Harpoon,
     Consumable_Univ,
     16,
     "Shop/Harpoon",
     wn_harpoonM,
     cc_permanent,
     wn_BusterWeapon,
     {ITM_SPC::Harpoon}},

    Achievement(Achieve000_Share, 10, itm_sharememento, " x1 "),
    Achievement(Achieve0000_Share_77, 33, itm_sharememento, " x77 "),
    Achievement(Achieve001_FirstFlightClear, 10, main_FirstFlight, " x1 "),
    Achievement(Achieve002_DestroyCoinboxBoss, 10, acv_destroyCoinBoxBoss, " x1 "),
    Achievement(Achieve003_DestroyReaper, 10, acv_destroyReaper),
    Achievement(Achieve004_PurchaseItem, 5, acv_useConversion, " x1 "),
    Achievement(Achieve005_EnterPortal, 5, acv_enterPortal, " x1 "),
    Achievement(Achieve006_Memento_Rarity0_1, 5, acv_getMemento, " ★ x1 "),
    Unlock(Achieve007_Memento_Rarity0_3, acv_getMemento, " ★ x3 ", "Shop/Prophecy"),
    Unlock(Achieve008_Memento_Rarity1_1, acv_getMemento, " ★★ x1 ", "Shop/Harpoon"),
    Unlock(Achieve0080_Memento_Rarity1_7, acv_getMemento, " ★★ x7 ", "Shop/Renewal"),
    Achievement(Achieve009_Memento_Rarity2_1, 10, acv_getMemento, " ★★★ x1 "),
    Achievement(Achieve010_Memento_Rarity3_1, 10, acv_getMemento, " ★★★★ x1 "),
    Achievement(Achieve011_Memento_Rarity4_1, 10, acv_getMemento, " ★★★★★ x1 "),
    Achievement(Achieve012_Memento_Rarity5_1, 10, acv_getMemento, " ★★★★★★ x1 "),
    Achievement(Achieve013_Memento_Rarity6_1, 10, acv_getMemento, "★★★★★★★ x1"),
    Achievement(Achieve014_Memento_Rarity7_1, 10, acv_getMemento, "★★★★★★★★ x1"),
    Achievement(Achieve015_Enemy_1000, 10, acv_destroyEnemy, " x1000 "),
    Achievement(Achieve150_Enemy_10000, 10, acv_destroyEnemy, " x10,000 "),
    Achievement(Achieve151_Enemy_50000, 10, acv_destroyEnemy, " x50,000 "),
    Achievement(Achieve016_Enemy_100000, 10, acv_destroyEnemy, " x100,000 "),
    Achievement(Achieve152_Enemy_250000, 15, acv_destroyEnemy, " x250,000 "),
    Achievement(Achieve153_Enemy_500000, 25, acv_destroyEnemy, " x500,000 "),
    Achievement(Achieve154_Enemy_1000000, 30, acv_destroyEnemy, " x1,000,000 "),
    Achievement(Achieve017_Enemy_10000000, 50, acv_destroyEnemy, " x10,000,000 "),
    Achievement(Achieve018_Boss_1, 10, acv_destroyBoss, " x1 "),
    Achievement(Achieve180_Boss_25, 10, acv_destroyBoss, " x25 "),
    Achievement(Achieve019_Boss_100, 10, acv_destroyBoss, " x100 "),
    Achievement(Achieve181_Boss_500, 10, acv_destroyBoss, " x500 "),
    Achievement(Achieve182_Boss_1000, 15, acv_destroyBoss, " x1,000 "),
    Achievement(Achieve183_Boss_5000, 25, acv_destroyBoss, " x5,000 "),
    Achievement(Achieve020_Boss_10000, 30, acv_destroyBoss, " x10,000 "),
    Achievement(Achieve184_Boss_100000, 50, acv_destroyBoss, " x100,000 "),
    Achievement(Achieve021_Buster_1_1, 10, acv_getHarpoonM, " x1 "),
    Achievement(Achieve022_Buster_1_10, 10, acv_getHarpoonM, " x10 "),
    Achievement(Achieve023_Buster_2_1, 10, acv_getStBubble, " x1 "),
    Achievement(Achieve024_Buster_2_10, 10, acv_getStBubble, " x10 "),
    Achievement(Achieve026_OpenGiftBox_8, 10, acv_openGiftbox, " x8 "),
    Achievement(Achieve027_OpenedGiftBox_888, 88, acv_openGiftbox, " x888 "),
    Achievement(Achieve100_Perk_00SizeLv_1, 5, acv_getPerk),
    Unlock(Achieve101_Perk_01ShotLv_1, acv_getPerk, "", "Shop/ExtraDamage"),
    Achievement(Achieve102_Perk_02WeaponLv_1, 5, acv_getPerk),
    Achievement(Achieve103_Perk_03TimeLv_1, 5, acv_getPerk),
    Achievement(Achieve104_Perk_04CritRate_1, 5, acv_getPerk),
    Achievement(Achieve105_Perk_05CritDmg_1, 5, acv_getPerk),
    Achievement(Achieve106_Perk_06RamDmg_1, 5, acv_getPerk),
    Achievement(Achieve107_Perk_07BoltMax_1, 5, acv_getPerk),
    Achievement(Achieve108_Perk_08BoltMin_1, 5, acv_getPerk),
    Achievement(Achieve109_Perk_09SlowBossTimer_1, 5, acv_getPerk),
    Achievement(Achieve110_Perk_10ReduceSector_1, 5, acv_getPerk),
    Achievement(Achieve111_Perk_11SCarryOver_1, 5, acv_getPerk),
    Unlock(Achieve112_Perk_12BattleTime_1, acv_getPerk, "", "Shop/ExtraTime"),
    Achievement(Achieve113_Perk_13ItemRate_1, 5, acv_getPerk),
    Unlock(Achieve114_Perk_14xScore_1, acv_getPerk, "", "Shop/ExtraFund"),
    Achievement(Achieve115_Perk_15CoinBoxRate_1, 5, acv_getPerk),
    Achievement(Achieve116_Perk_16xBonus_1, 5, acv_getPerk),
    Achievement(Achieve117_Perk_17Magnet_1, 5, acv_getPerk),
    Achievement(Achieve118_Perk_18Portal_1, 5, acv_getPerk),
    Achievement(Achieve186_ReadAllHelp, 10, acv_allHelp),
    Achievement(Achieve187_ReturnedHome, 10, acv_returnedHome),
    Achievement(Achieve025_OpendGiftBox_1, 10, acv_openGiftbox, " x1 "),
    Achievement(Achieve119_PerkCollector, 25, acv_getPerk, "ALL"),
    {Achv, Achieve185_purchaseQFighterBeta, ConditionOf(Achieve185_purchaseQFighterBeta), Permanent, 20, rareCoinIcon,
     cc_getQfighterBeta, shSelect_hanger},
};

// Kept out of the table, so FindEntry does not return it and AllRules gives it no rule; code that
// wants it must name it directly. Fields not named here keep their defaults, and the named ones
// must stand in the order of their declaration.
const ShopEntry ShopCatalogue::soulInfoEntry{.category = Soul, .type = SoulInfoUI, .icon = "Shop/Soul"};

// Gives null for an item that has no entry, such as FriendItem_CheeringFlag, so test the result
// before use. The pointer leads into the constant table and must not be deleted.
const ShopEntry* ShopCatalogue::FindEntry(ShopItem item)
{
    // The projection compares the item with each entry's type in turn, since the table is not
    // sorted by item.
    const auto entry = std::ranges::find(catalogsBluePrints, item, &ShopEntry::type);
    return entry == catalogsBluePrints.end() ? nullptr : &*entry;
}

// An unknown item gives an empty string rather than a failure. A known one goes through
// ItemSprite, not the icon field directly.
std::string ShopCatalogue::IconOf(ShopItem item)
{
    const ShopEntry* entry = FindEntry(item);
    return entry ? entry->ItemSprite() : "";
}

// The item's own prop comes first, and isDefaultFlag matters just for items without one: the
// helicopter gets its prop either way, while the giant rocket gets the cheering flag if it is true
// and null if it is false. Callers that pass false must be ready for null.
Ref<Object> ShopCatalogue::SpawnPropItem(Ref<Object> parent, ShopItem itemType, bool isDefaultFlag)
{
    for (const auto& [item, prop] : props) {
        if (item == itemType)
            return PrefabAtlas::SpawnWithParent(parent, prop);
    }
    return isDefaultFlag ? PrefabAtlas::SpawnWithParent(parent, PropsTag::prop_CheeringFlag) : nullptr;
}

} // namespace outgrow
