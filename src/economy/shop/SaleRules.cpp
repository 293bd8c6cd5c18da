/*
 * Decides what is on sale and what is listed ahead of its sale, by finding a condition's Rule in a
 * table and running the tests stored in it. The table is built once, from the goods' rules, the
 * achievement ladders and the perk achievements of the catalogue, and does not change afterwards.
 * Its tests hold references to the live counters, so the answers still follow the player's
 * progress. IsCondition_PreSale also writes a latch into the ledger's save data, so merely asking
 * it can change what is saved.
 */
#include "economy/shop/SaleRules.h"

#include "core/UtilityTool.h"
#include "economy/GiftTimer.h"
#include "economy/shop/ShopLedger.h"
#include "economy/shop/SoulChamber.h"
#include "game/GameController.h"
#include "player/PlayerController.h"
#include "story/HelpManager.h"
#include "text/Dics.h"
#include "text/LanguageManager.h"

namespace outgrow {

namespace {

using enum ShopItem;
using CND = SaleCondition;
using Test = std::function<bool()>;

constexpr int rarityCount = 8;
/// The perk achievements are all listed once no more than this many are missing.
constexpr int perksLeftToList = 4;
/// The harpoon is offered in every fifth universe of these rarities.
constexpr int harpoonUniverseInterval = 5;
constexpr int lowestHarpoonRarity = 1;
constexpr int highestHarpoonRarity = 2;

const Stats& stats = GameController::stats;
const GameProgress& progress = GameController::gameProgress;
const int& mementos = GameController::foundMementosNum;
const int& harpoons = progress.busterWeaponStocks[1];
const int& stasisBubbles = progress.busterWeaponStocks[2];

// The tests that rules are made of

bool Always()
{
    return true;
}
bool Never()
{
    return false;
}
bool IsUncleared()
{
    return !GameController::IsUniverseCleared();
}
bool IsDailyRun()
{
    return UtilityTool::IsCompetionDailyRunSeed(GameController::universeNumber_Univ);
}

// Keeps the flag's address, so the flag must live as long as the table; a temporary would compile
// and then dangle.
Test Is(const bool& flag)
{
    return [&flag] { return flag; };
}

// The count is read at each call, while the threshold is copied: AtLeast(mementos, 3) is false at
// 2 and turns true at 3 without the rule being rebuilt.
Test AtLeast(const int& count, int needed)
{
    return [&count, needed] { return count >= needed; };
}

Test Found(int rarity, int needed)
{
    return AtLeast(stats.achievedMementos_RarityIndex.at(rarity), needed);
}

// For an achievement this means that it has been claimed, not merely earned, so what depends on it
// waits for the player to collect it.
Test Has(ShopItem item)
{
    return [item] { return ShopLedger::IsPurchased(item); };
}

Test All(auto... tests)
{
    return [=] { return (tests() && ...); };
}

// A boss counts as destroyed once a later zone has been reached, or once its kill was rewarded.
// With reachedMetasectorIndex at 3, zones 0 to 2 pass at once and zone 3 depends on the reward. In
// a daily run the answer is false for every zone.
bool IsBossDestroyed_MsecIndex(int zone)
{
    return (progress.reachedMetasectorIndex > zone || GameController::univProgress.isBossKillRewarded.at(zone)) &&
           !IsDailyRun();
}

bool IsPerkActive(PerkType perk)
{
    return GameController::totalPerks[perk] >= 1 && !IsDailyRun();
}

// Counts the perks that have a point, not the points: 5, 0 and 1 count as 2.
Test PerksActive(int needed)
{
    return [needed] {
        const auto hasPoints = [](int points) { return points >= 1; };
        return std::ranges::count_if(GameController::totalPerks.iValue, hasPoints) >= needed && !IsDailyRun();
    };
}

// Needs a harpoon in stock, but fewer than half the maximum, with the half rounded down. Universe
// 1235 passes the interval test and 1236 does not, since the remainders are 0 and 1. The same test
// lists the offer and, once the universe is cleared, puts it on sale.
bool IsBusterWeaponPreSale()
{
    const int rarity = GameController::Rarity_Univ();
    return harpoons >= 1 && harpoons < Balance::BUSTER_MAX_STOCK_NUM / 2 && rarity >= lowestHarpoonRarity &&
           rarity <= highestHarpoonRarity && GameController::universeNumber_Univ % harpoonUniverseInterval == 0;
}

bool HasLaunchesToRefill()
{
    return !GameController::giftTimer->Stock(GiftName::StartButton).HasStockMaxed();
}

// Hints

std::string Highlighted(const std::string& text)
{
    return "<color=cyan><i>" + text + "</i></color>\n";
}

std::string BossHint(int zone)
{
    return Highlighted(Dics::MetasectorName(zone)) + LanguageManager::Get(WORD_KEY::acv_destroyBoss);
}

std::string SkillHint(CND skill)
{
    // Zone 0 stands for a skill that no boss unlocks; its hint counts kills instead. The line
    // break in front leaves free the line that BossHint fills with the zone's name.
    if (const int zone = SoulChamber::UnlockZoneOf(skill); zone != 0)
        return BossHint(zone);
    return "\n" + LanguageManager::Get(WORD_KEY::acv_destroyEnemy) + " x" +
           std::to_string(SoulChamber::killsForFirstSkill);
}

std::string HarpoonHint()
{
    return Highlighted(LanguageManager::Get(WORD_KEY::wn_BusterWeapon)) + "<i>" +
           LanguageManager::Get(WORD_KEY::cc_saveThisUniv) + "</i>";
}

// The rules

struct Rule {
    Test isOnSale;
    // With this default an entry stays hidden until it is on sale, because IsCondition_PreSale
    // asks isOnSale as well.
    Test isComingSoon = Never;
    std::function<std::string()> hint = {};
};

// Listing and sale are separate tests. The jet fighter, with zone 2, is listed early at 3
// mementos, but goes on sale after that boss with 2, and is then listed too.
Rule AfterBoss(int zone, const Test& isComingSoon, const Test& alsoNeeds = Always)
{
    return {[=] { return IsBossDestroyed_MsecIndex(zone) && alsoNeeds(); }, isComingSoon,
            [=] { return BossHint(zone); }};
}

/// A weapon for an ally that has been bought.
Rule GunFor(ShopItem carrier, int zone)
{
    return AfterBoss(zone, Has(carrier), Has(carrier));
}

Rule Skill(CND skill)
{
    return {[=] { return SoulChamber::IsSkillOnSale(skill); }, [=] { return SoulChamber::ShipHas(skill); },
            [=] { return SkillHint(skill); }};
}

// The default booster has to be bought and the achievement claimed before this one goes on sale.
Rule ExtraBooster(ShopItem achievement, ShopItem defaultBooster)
{
    return {All(Has(achievement), Has(defaultBooster), IsUncleared)};
}

// A single test in the braces is isOnSale, and a second one lists the entry early: RechargeFighter
// is listed in advance, yet on sale only while launches can be refilled. A condition without a
// rule, such as OnceInUniv_Skill_S_Shield, never goes on sale.
std::map<CND, Rule> GoodsRules()
{
    return {
        {CND::None, {Always}},
        {CND::FriendWeapon_Msec0_HandGun, {Always}},
        {CND::Clear_Msec0, AfterBoss(0, Always)},
        {CND::FriendWeapon_Msec1_Helicopter,
         AfterBoss(1, AtLeast(mementos, 1), All(AtLeast(mementos, 1), AtLeast(stats.portalsEntered, 1)))},
        {CND::FriendWeapon_Msec2_JetFighter, AfterBoss(2, AtLeast(mementos, 3), AtLeast(mementos, 2))},
        {CND::FriendWeapon_Msec3_JetBomber, AfterBoss(3, AtLeast(mementos, 6), AtLeast(mementos, 4))},
        {CND::FriendWeapon_Msec4_Airship, AfterBoss(4, AtLeast(mementos, 9), AtLeast(mementos, 6))},
        {CND::FriendWeapon_Msec1_Minigun, GunFor(FriendWeapon_Msec1_Helicopter, 2)},
        {CND::FriendWeapon_Msec2_AA_Missile, GunFor(FriendWeapon_Msec2_JetFighter, 3)},
        {CND::FriendWeapon_RailGun, GunFor(FriendWeapon_Msec4_Airship, 5)},
        {CND::F_W_Msec5_GiantRocket, AfterBoss(4, Has(FriendWeapon_Msec4_Airship))},
        {CND::FW_ZoneId6_EarthShield, AfterBoss(5, Has(F_W_Msec5_GiantRocket))},
        {CND::FW_ZoneId7_SpaceBattleShip, AfterBoss(6, Has(FW_ZoneId6_EarthShield))},
        {CND::FW_ZoneId8_SpaceDreadnought, AfterBoss(7, Has(FW_ZoneId7_SpaceBattleShip))},
        {CND::FW_ZoneId10_HeroRobot, AfterBoss(9, Has(FW_ZoneId8_SpaceDreadnought))},
        {CND::FW_ZoneId10_HeroRobot_vortexGun, GunFor(FW_ZoneId10_HeroRobot, 9)},

        {CND::OnceInShpRnwl_xScoreNextBattleDefault, {IsUncleared}},
        {CND::OnceInShpRnwl_xDamageNextBattleDefault, {IsUncleared}},
        {CND::OnceInShpRnwl_xTimerSlowerNextBattleDefault, {IsUncleared}},
        {CND::OnceInShpRnwl_xScoreNextBattle,
         ExtraBooster(Achieve114_Perk_14xScore_1, OnceInShpRnwl_xScoreNextBattleDefault)},
        {CND::OnceInShpRnwl_xDamageNextBattle,
         ExtraBooster(Achieve101_Perk_01ShotLv_1, OnceInShpRnwl_xDamageNextBattleDefault)},
        {CND::OnceInShpRnwl_xTimerSlowerNextBattle,
         ExtraBooster(Achieve112_Perk_12BattleTime_1, OnceInShpRnwl_xTimerSlowerNextBattleDefault)},

        {CND::OnceInUniv_Skill_G_Growth, Skill(CND::OnceInUniv_Skill_G_Growth)},
        {CND::OnceInUniv_Skill_HellFire, Skill(CND::OnceInUniv_Skill_HellFire)},
        {CND::OnceInUniv_Skill_SdwClone, Skill(CND::OnceInUniv_Skill_SdwClone)},
        {CND::OnceInUniv_Skill_Critical, Skill(CND::OnceInUniv_Skill_Critical)},
        {CND::OnceInUniv_Skill_G_Finger, Skill(CND::OnceInUniv_Skill_G_Finger)},

        {CND::OnceInUniv_Prophecy_Memento, {All(Has(Achieve007_Memento_Rarity0_3), IsUncleared)}},
        {CND::OnceInShpRnwl_RareCoin_Ad, {Always}},
        {CND::OnceInShpRnwl_RechargeSkill, {All(IsUncleared, SoulChamber::IsAnySkillOpened), Always}},
        {CND::RechargeFighter, {HasLaunchesToRefill, Always}},
        {CND::WeaponForGap1At3_Harpoon,
         {All(IsBusterWeaponPreSale, GameController::IsUniverseCleared), IsBusterWeaponPreSale, HarpoonHint}},
    };
}

/// Achievements that follow one another: each is listed once the one before has been claimed.
struct Ladder {
    Test isFirstListed;
    std::vector<std::pair<ShopItem, Test>> rungs;
};

// The order of the rungs matters, but holds back just what is not yet earned. At 12,000 kills the
// rungs for 1,000 and 10,000 are both on sale and so both listed, while the one for 50,000 waits
// until the second is claimed.
std::vector<Ladder> AchievementLadders()
{
    // These have to be references to the counters. AtLeast keeps the address it is given, and that
    // of a local copy would be invalid once this function returns.
    const int& kills = stats.enemiesYouDestroyed;
    const int& bosses = stats.bossesDestroyed;
    return {
        {Always, {{Achieve004_PurchaseItem, Is(progress.isAcvd004PurchaseItemOnce)}}},
        {Always, {{Achieve005_EnterPortal, AtLeast(stats.portalsEntered, 1)}}},
        {Always, {{Achieve187_ReturnedHome, AtLeast(stats.returnHomeCount, 1)}}},
        {Always, {{Achieve119_PerkCollector, PerksActive(perkTypeCount)}}},
        {Always, {{Achieve185_purchaseQFighterBeta, [] { return PlayerController::data.IsBetaPurchased(); }}}},
        {Never, {{Achieve001_FirstFlightClear, Is(progress.firstFlightClear_InRarityIndex[0])}}},
        {Never, {{Achieve003_DestroyReaper, Is(progress.isAcvd003DestroyReaper)}}},
        {Is(progress.isAcvd002EncounteredCoinboxBoss),
         {{Achieve002_DestroyCoinboxBoss, Is(progress.isAcvd002DestroyedCoinboxBoss)}}},
        {AtLeast(mementos, 1), {{Achieve186_ReadAllHelp, Is(HelpManager::isAllHelpFinished)}}},
        {Found(0, 1),
         {{Achieve000_Share, AtLeast(stats.shareCount, 1)}, {Achieve0000_Share_77, AtLeast(stats.shareCount, 77)}}},
        {Always,
         {{Achieve006_Memento_Rarity0_1, Found(0, 1)},
          {Achieve007_Memento_Rarity0_3, Found(0, 3)},
          {Achieve008_Memento_Rarity1_1, Found(1, 1)},
          {Achieve009_Memento_Rarity2_1, Found(2, 1)},
          {Achieve010_Memento_Rarity3_1, Found(3, 1)},
          {Achieve011_Memento_Rarity4_1, Found(4, 1)},
          {Achieve012_Memento_Rarity5_1, Found(5, 1)},
          {Achieve013_Memento_Rarity6_1, Found(6, 1)}}},
        {Has(Achieve008_Memento_Rarity1_1), {{Achieve0080_Memento_Rarity1_7, Found(1, 7)}}},
        {Always,
         {{Achieve015_Enemy_1000, AtLeast(kills, 1'000)},
          {Achieve150_Enemy_10000, AtLeast(kills, 10'000)},
          {Achieve151_Enemy_50000, AtLeast(kills, 50'000)},
          {Achieve016_Enemy_100000, AtLeast(kills, 100'000)},
          {Achieve152_Enemy_250000, AtLeast(kills, 250'000)},
          {Achieve153_Enemy_500000, AtLeast(kills, 500'000)},
          {Achieve154_Enemy_1000000, AtLeast(kills, 1'000'000)},
          {Achieve017_Enemy_10000000, AtLeast(kills, 10'000'000)}}},
        {Always,
         {{Achieve018_Boss_1, AtLeast(bosses, 1)},
          {Achieve180_Boss_25, AtLeast(bosses, 25)},
          {Achieve019_Boss_100, AtLeast(bosses, 100)},
          {Achieve181_Boss_500, AtLeast(bosses, 500)},
          {Achieve182_Boss_1000, AtLeast(bosses, 1'000)},
          {Achieve183_Boss_5000, AtLeast(bosses, 5'000)},
          {Achieve020_Boss_10000, AtLeast(bosses, 10'000)},
          {Achieve184_Boss_100000, AtLeast(bosses, 100'000)}}},
        {Found(1, 1), {{Achieve021_Buster_1_1, AtLeast(harpoons, 1)}, {Achieve022_Buster_1_10, AtLeast(harpoons, 10)}}},
        {Found(2, 1),
         {{Achieve023_Buster_2_1, AtLeast(stasisBubbles, 1)}, {Achieve024_Buster_2_10, AtLeast(stasisBubbles, 10)}}},
        {AtLeast(mementos, 8),
         {{Achieve025_OpendGiftBox_1, AtLeast(stats.openedGiftBoxes, 1)},
          {Achieve026_OpenGiftBox_8, AtLeast(stats.openedGiftBoxes, 8)}}},
        {All(Has(Achieve026_OpenGiftBox_8), AtLeast(mementos, 50)),
         {{Achieve027_OpenedGiftBox_888, AtLeast(stats.openedGiftBoxes, 888)}}},
    };
}

// Two perk achievements follow an earlier claim, carry-over first, then score, then battle time;
// the rest wait for the number of active perks. With 19 perk types, 15 would have to be active.
Test IsPerkListed(ShopItem achievement)
{
    switch (achievement) {
    case Achieve114_Perk_14xScore_1: return Has(Achieve111_Perk_11SCarryOver_1);
    case Achieve112_Perk_12BattleTime_1: return Has(Achieve114_Perk_14xScore_1);
    default: return PerksActive(perkTypeCount - perksLeftToList);
    }
}

std::map<CND, Rule> AllRules()
{
    std::map<CND, Rule> rules = GoodsRules();
    for (const Ladder& ladder : AchievementLadders()) {
        Test isListed = ladder.isFirstListed;
        // Each rung takes the test left by the one before and leaves its own claim behind. For
        // kills, the first rung takes Always and leaves Has(Achieve015_Enemy_1000), which the
        // second then takes.
        for (const auto& [achievement, isEarned] : ladder.rungs)
            rules[ConditionOf(achievement)] = {isEarned, std::exchange(isListed, Has(achievement))};
    }
    // Entries for which PerkAskedBy gives nothing keep the rule they have; for the others, this
    // assignment replaces a rule already stored under the condition.
    for (const ShopEntry& entry : ShopCatalogue::catalogsBluePrints) {
        if (const auto perk = PerkAskedBy(entry.type))
            rules[entry.condition] = {[=] { return IsPerkActive(*perk); }, IsPerkListed(entry.type)};
    }
    return rules;
}

const Rule& RuleOf(CND condition)
{
    // Built at the first question rather than at start-up, as it reads the catalogue, a global
    // filled in another source file. Nothing may ask for a rule before that global is ready.
    static const std::map<CND, Rule> rules = AllRules();
    static const Rule unobtainable{Never};
    const auto rule = rules.find(condition);
    return rule == rules.end() ? unobtainable : rule->second;
}

} // namespace

// Not latched: the answer can turn false again, as for a refill once its stock is full.
bool SaleRules::IsCondition_OnSale(SaleCondition condition)
{
    return RuleOf(condition).isOnSale();
}

bool SaleRules::IsCondition_PreSale(SaleCondition condition)
{
    // Until the tutorial is finished the handgun alone is listed. The early return leaves the
    // latch untouched, so nothing is carried over from that time.
    if (condition != CND::FriendWeapon_Msec0_HandGun && !ShopLedger::IsShopTutorialFinished())
        return false;

    const Rule& rule = RuleOf(condition);
    bool& isLatched = ShopLedger::saveData.PreSaleLatch(condition);
    if (isLatched || rule.isOnSale())
        return isLatched = true;
    // This one may vanish again while it is merely coming soon; once on sale it has been latched
    // above.
    if (condition == ConditionOf(Achieve186_ReadAllHelp))
        return rule.isComingSoon();
    return isLatched = rule.isComingSoon();
}

bool SaleRules::IsPrintable(const ShopEntry& entry)
{
    // A purchased entry keeps its row whatever its rule now says, and boosters never get one.
    return !entry.IsBooster() && (ShopLedger::IsPurchased(entry.type) || IsCondition_PreSale(entry.condition));
}

std::string SaleRules::GetPreSaleWord(SaleCondition condition)
{
    const Rule& rule = RuleOf(condition);
    return rule.hint ? "<color=white>" + rule.hint() + "</color>" : "";
}

// The index starts at 0: 0 gives one star, 2 gives three, and 7 or more gives eight. A negative
// index gives an empty string.
std::string SaleRules::GetRarityStarString(int rrtyIndex)
{
    std::string stars;
    for (int count = std::min(rrtyIndex + 1, rarityCount); count > 0; --count)
        stars += "★";
    return stars;
}

} // namespace outgrow
