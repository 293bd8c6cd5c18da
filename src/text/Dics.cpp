/*
 * Turns a weapon, zone, trait or shop item into display text, almost entirely by table lookup.
 * Some tables lead to a word key, which LanguageManager resolves on each call; others lead from a
 * zone straight to a fixed text. The two TextOf overloads read them. For zones, GameController is
 * first asked about the backdrop and the ghost state, and the answers choose between the alive,
 * ghost and common tables. No result is kept here, so the next call can differ after a change of
 * language or game state.
 */
#include "text/Dics.h"

#include "core/DictionaryExtensions.h"
#include "game/GameController.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

using enum WORD_KEY;

// Holds keys rather than words, so the tables stay valid when the language changes.
template <class Subject>
using Words = std::map<Subject, WORD_KEY>;
/// Texts by zone that are the same in every language.
using FixedTexts = std::map<int, std::string_view>;

// Paired variants share one word, except the two F_Three types, which have a word each. None has
// an entry too, so it yields a name rather than an empty text.
const Words<SubweaponType> weaponNames = {
    {SubweaponType::None, wn_Bolt},
    {SubweaponType::F_Three_A, wn_3Way},
    {SubweaponType::F_Three_B, wn_5Way},
    {SubweaponType::F_Slasher_A, wn_Blade},
    {SubweaponType::F_Slasher_B, wn_Blade},
    {SubweaponType::F_AccelatingBolt_A, wn_Penetrator},
    {SubweaponType::F_AccelatingBolt_B, wn_Penetrator},
    {SubweaponType::S_HomingR, wn_HomingRay},
    {SubweaponType::S_HomingL, wn_HomingRay},
    {SubweaponType::S_Shuriken_R, wn_Shuriken},
    {SubweaponType::S_Shuriken_L, wn_Shuriken},
    {SubweaponType::S_HomingBomb_R, wn_Exploder},
    {SubweaponType::S_HomingBomb_L, wn_Exploder},
    {SubweaponType::B_BigMissile, wn_NovaMissile},
    {SubweaponType::B_WideLaser, wn_CosmicSword},
    {SubweaponType::B_VoidBomb, wn_VoidProjector},
    {SubweaponType::Buster_Harpoon, wn_harpoonM},
};

// Keys count from 0, one below the number shown to the player. Zones 0 to 12 are all present, so
// while alive they never reach the common names.
const Words<int> metasectorName_alive = {
    {0, zoneN00HomeA},      {1, zoneN01CityA}, {2, zoneN02StormMtA},     {3, zoneN03EdgeOfEarthA},
    {4, zoneN04StratoA},    {5, zoneN05MesoA}, {6, zoneN06ThermoA},      {7, zoneN07KarmanA},
    {8, zoneN08ExoA},       {9, zoneN09LeoA},  {10, zoneN10OuterSpaceA}, {11, zoneN11GeoA},
    {12, zoneN12BowShockA},
};

// Just zones 0 to 3 have a ghost name. A ghost in zone 4 is found neither here nor among the
// common names, and shows its number alone.
const Words<int> metasectorName_ghost = {
    {0, zoneN00HomeG},
    {1, zoneN01CityG},
    {2, zoneN02StormMtG},
    {3, zoneN03EdgeOfEarthG},
};

/// The zones beyond the last backdrop.
const Words<int> metasectorName_common = {
    {13, zoneN13OrbitMoon},      {15, zoneN15EnemyNest},         {17, zoneN17NestCluster},
    {18, zoneN18OrbitMars},      {19, zoneN19AsteroidBelt},      {20, zoneN20OrbitJupiter},
    {21, zoneN21OrbitUranus},    {22, zoneN22Heliopause},        {23, zoneN23Intersterllar},
    {26, zoneN26Oort},           {28, zoneN28OutOort},           {31, zoneN31outLocalInterCld},
    {33, zoneN33outLocalB},      {34, zoneN34orionBelt},         {35, zoneN35orionArm},
    {36, zoneN36SagiArm},        {37, zoneN37GalaCenter},        {38, zoneN38outGalax},
    {42, zoneN42outlLocalGalax}, {44, zoneN44outVirgo},          {45, zoneN45outLaniakea},
    {46, zoneN46outPiscesCetus}, {48, zoneN48outHerculesCorona}, {50, zoneN50outUniverse},
};

// Zones 0 to 3 and zone 10 have no entry, so while alive they show no distance.
const FixedTexts metasectorDistance_alive = {
    {4, "10km"},  {5, "50km"},    {6, "80km"},      {7, "100km"},
    {8, "690km"}, {9, "2,000km"}, {11, "36,000km"}, {12, "90,000km"},
};

// Distances and common names are keyed independently: zone 14 has a distance but no name, and zone
// 15 a name but no distance. A new zone that needs both must be added to both tables.
const FixedTexts metasectorDistance_common = {
    {13, "385,000km"},
    {14, "1000,000km"},
    {16, "10,000,000km"},
    {18, "100,000,000km"},
    {20, "750,000,000km"},
    {21, "20AU"},
    {22, "90AU"},
    {26, "10,000AU"},
    {28, "100,000AU"},
    {34, "1,000LightYears"},
    {35, "3,100LightYears"},
    {36, "10,000LightYears"},
    {37, "28,000LightYears"},
    {38, "100,000LightYears"},
    {40, "1Million LY"},
    {42, "10M LY"},
    {44, "100M LY"},
    {45, "520M LY"},
    {46, "1Billion LY"},
    {48, "10B LY"},
    {50, "100B LY"},
};

const FixedTexts metasectorFlavor_alive = {{7, "The limit of the sky"}};

// Read just for a zone without a backdrop; a zone whose backdrop has turned into a ghost gets no
// flavour at all.
const Words<int> metasectorFlavor_common = {
    {10, zoneN10A_Flavor},
    {22, zoneN22Heliopause_Flavor},
    {26, zoneN26Oort_Flavor},
};

// Rarecoin uses cc_watchAd, a key from outside the itmspc group, so rewording that text changes
// the trait as well.
const Words<ITM_SPC> itemSpecName = {
    {ITM_SPC::None, itmspc_none},
    {ITM_SPC::Prophecy, itmspc_prophecy},
    {ITM_SPC::ParamUp_OneShotBattle, itmspc_oneShot},
    {ITM_SPC::Skill, itmspc_unlockSkill},
    {ITM_SPC::Rarecoin, cc_watchAd},
    {ITM_SPC::Recharge, itmspc_recharge},
    {ITM_SPC::RechargeFighter, itmspc_rechargeFighters},
    {ITM_SPC::Harpoon, itmspc_harpoon},
    {ITM_SPC::AutoFire, itmspc_autoFire},
    {ITM_SPC::Homing, itmspc_homing},
    {ITM_SPC::Penetrating, itmspc_penet},
    {ITM_SPC::Explosive, itmspc_explosive},
    {ITM_SPC::BurstFire, itmspc_burst},
    {ITM_SPC::RapidFire, itmspc_rapid},
    {ITM_SPC::HighSpeed, itmspc_highspeed},
    {ITM_SPC::Chaser, itmspc_fightingV},
    {ITM_SPC::TransportVehicle, itmspc_transportV},
    {ITM_SPC::Bunker, itmspc_bunker},
};

// The rare coin ad is absent because ItemBrief answers it before looking here.
const Words<ShopItem> itemBrief = {
    {ShopItem::WeaponForGap1At3_Harpoon, itmBrief_harpoon},
    {ShopItem::FriendWeapon_Msec0_AntiM_Rifle, itmBrief_antiMRifle},
    {ShopItem::FriendWeapon_Msec0_HandGun, itmBrief_handGun},
    {ShopItem::FriendWeapon_Msec0_Rifle, itmBrief_rifle},
    {ShopItem::FriendWeapon_Msec1_Helicopter, itmBrief_helicopter},
    {ShopItem::FriendWeapon_Msec1_Minigun, itmBrief_minigun},
    {ShopItem::FriendWeapon_Msec2_JetFighter, itmBrief_jetFighter},
    {ShopItem::FriendWeapon_Msec2_AA_Missile, itmBrief_aaMissile},
    {ShopItem::FriendWeapon_Msec3_JetBomber, itmBrief_jetBomber},
    {ShopItem::FriendWeapon_Msec4_Airship, itmBrief_haAirship},
    {ShopItem::FriendWeapon_RailGun, itmBrief_railGun},
    {ShopItem::F_W_Msec5_GiantRocket, itmBrief_giantRocket},
    {ShopItem::FW_ZoneId6_EarthShield, itmBrief_earthShield},
    {ShopItem::FW_ZoneId7_SpaceBattleShip, itmBrief_sBattleShip},
    {ShopItem::FW_ZoneId8_SpaceDreadnought, itmBrief_sDreadnought},
    {ShopItem::FW_ZoneId10_HeroRobot, itmBrief_CaptainAstra},
    {ShopItem::FW_ZoneId10_HeroRobot_vortexGun, itmBrief_vortexGun},
    {ShopItem::OnceInUniv_Skill_G_Growth, itmBrief_skillGiant},
    {ShopItem::OnceInUniv_Skill_HellFire, itmBrief_skillHellfire},
    {ShopItem::OnceInUniv_Skill_SdwClone, itmBrief_skillClone},
    {ShopItem::OnceInShpRnwl_RechargeSkill, itmBrief_recharge},
    {ShopItem::OnceInUniv_Skill_Critical, itmBrief_skillCrit},
    {ShopItem::OnceInUniv_Skill_G_Finger, itmBrief_skillGold},
    {ShopItem::RechargeFighter, itmBrief_rechargeFighter},
};

// The keys differ from those of the briefs: the rare coin ad has a flavour, while the two recharge
// items have none and give an empty text.
const Words<ShopItem> itemFlavor = {
    {ShopItem::WeaponForGap1At3_Harpoon, itmFlavor_harpoon},
    {ShopItem::FriendWeapon_Msec0_AntiM_Rifle, itmFlavor_antiMRifle},
    {ShopItem::FriendWeapon_Msec0_HandGun, itmFlavor_handGun},
    {ShopItem::FriendWeapon_Msec0_Rifle, itmFlavor_rifle},
    {ShopItem::FriendWeapon_Msec1_Helicopter, itmFlavor_helicopter},
    {ShopItem::FriendWeapon_Msec1_Minigun, itmFlavor_minigun},
    {ShopItem::FriendWeapon_Msec2_JetFighter, itmFlavor_jetFighter},
    {ShopItem::FriendWeapon_Msec2_AA_Missile, itmFlavor_aaMissile},
    {ShopItem::FriendWeapon_Msec3_JetBomber, itmFlavor_jetBomber},
    {ShopItem::FriendWeapon_Msec4_Airship, itmFlavor_haAirship},
    {ShopItem::FriendWeapon_RailGun, itmFlavor_railGun},
    {ShopItem::F_W_Msec5_GiantRocket, itmFlavor_giantRocket},
    {ShopItem::FW_ZoneId6_EarthShield, itmFlavor_earthShield},
    {ShopItem::FW_ZoneId7_SpaceBattleShip, itmFlavor_sBattleShip},
    {ShopItem::FW_ZoneId8_SpaceDreadnought, itmFlavor_sDreadnought},
    {ShopItem::FW_ZoneId10_HeroRobot, itmFlavor_CaptainAstra},
    {ShopItem::FW_ZoneId10_HeroRobot_vortexGun, itmFlavor_vortexGun},
    {ShopItem::OnceInUniv_Skill_G_Growth, itmFlavor_skillGiant},
    {ShopItem::OnceInUniv_Skill_HellFire, itmFlavor_skillHellfire},
    {ShopItem::OnceInUniv_Skill_SdwClone, itmFlavor_skillClone},
    {ShopItem::OnceInShpRnwl_RareCoin_Ad, itmFlavor_rareCoinAd},
    {ShopItem::OnceInUniv_Skill_Critical, itmFlavor_skillCrit},
    {ShopItem::OnceInUniv_Skill_G_Finger, itmFlavor_skillGold},
};

// A missing subject gives an empty text, with no exception and no new entry, so a table may leave
// out whatever has nothing to say.
template <class Subject>
std::string TextOf(const Words<Subject>& words, Subject subject)
{
    const auto found = words.find(subject);
    return found == words.end() ? "" : LanguageManager::Get(found->second);
}

// Chosen over the template because the values of this map are views, not word keys. The copy gives
// the caller a string of its own.
std::string TextOf(const FixedTexts& texts, int zone)
{
    return std::string(DictionaryExtensions::GetOrDefault(texts, zone));
}

} // namespace

std::string Dics::GetPlayerWeaponName(SubweaponType type)
{
    return TextOf(weaponNames, type);
}

// The ghost names need both a backdrop and the ghost state; otherwise the alive names are tried
// first. A zone missing from the chosen table falls through to the common names, and one missing
// there too leaves nothing after the bracket. Index 13, for example, is not in the alive table, so
// it takes zoneN13OrbitMoon and is shown as number 14.
std::string Dics::MetasectorName(int zone)
{
    const bool isGhost = GameController::IsAnyCutBgPrefab(zone) && GameController::ShouldTurnIntoGhost(zone);
    const Words<int>& names = isGhost ? metasectorName_ghost : metasectorName_alive;
    const std::string name = TextOf(names.contains(zone) ? names : metasectorName_common, zone);
    return fmt::format("[{} {}] {}", LanguageManager::Get(zoneN_), zone + 1, name);
}

// Alive zone 7 gives "100km", a line break and "The limit of the sky". Zone 22 without a backdrop
// gives "90AU", a break and its translated flavour. Zone 7 as a ghost looks among the common
// distances, which begin at 13, finds none and gives an empty text.
std::string Dics::MetasectorFlavor(int zone)
{
    const bool hasBackdrop = GameController::IsAnyCutBgPrefab(zone);
    const bool isAlive = !GameController::ShouldTurnIntoGhost(zone) && hasBackdrop;

    std::string text = TextOf(isAlive ? metasectorDistance_alive : metasectorDistance_common, zone);
    // The break belongs to the distance, so a zone with a flavour alone, such as zone 10 without a
    // backdrop, does not begin with an empty line.
    if (!text.empty())
        text += '\n';
    if (isAlive)
        text += TextOf(metasectorFlavor_alive, zone);
    else if (!hasBackdrop)
        text += TextOf(metasectorFlavor_common, zone);
    return text;
}

std::string Dics::ItemSpecName(ITM_SPC trait)
{
    return TextOf(itemSpecName, trait);
}

std::string Dics::ItemBrief(ShopItem item)
{
    // This text does not pass through LanguageManager, so it is the same in every language.
    return item == ShopItem::OnceInShpRnwl_RareCoin_Ad ? "Free coins" : TextOf(itemBrief, item);
}

std::string Dics::ItemFlavor(ShopItem item)
{
    return TextOf(itemFlavor, item);
}

} // namespace outgrow
