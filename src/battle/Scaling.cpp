/*
 * Derives the growth of enemies, scores and the player's powers from sector, zone, rarity and
 * perks. SetStaticFields splits the growth of a whole zone into a factor per sector or level, and
 * the multiplier methods raise those factors to the current counts. Difficulty and score
 * multiplier are cached and renewed when the zone or sector count changes. UpdateBattlePowerParams
 * sets the starting levels of a battle from the kept levels and the perk totals.
 */
#include "battle/Scaling.h"

#include "battle/DemoBattle.h"
#include "core/UtilityTool.h"
#include "economy/CoinShopMenu.h"
#include "economy/Inventory.h"
#include "player/Ship.h"
#include "universe/KeptRoundings.h"

namespace outgrow {
namespace {

/// Every zone of this step is one grade harder.
constexpr int hardZoneInterval = 5;
constexpr int raritiesPerLowestDifficulty = 3;
/// Universes below this rarity slow the boss clock further.
constexpr int firstUnaidedRarity = 3;
/// Offsets the damage that the player's souls add as the zones go by.
constexpr float antiSoulGrowthPerZone = 1.55f;
constexpr double baseScoreMultiplier = 0.5;
/// By difficulty: how much of a sector's growth in hit points is withheld from the score.
constexpr std::array<float, Scaling::MS_DifficultyLength> scoreAdjusters{0,        0.1f,     0.14142f, 0.2f,
                                                                         0.28284f, 0.28284f, 0.4f,     0.4f};

/// The factor that gives `total` when applied `steps` times.
float GrowthPerStep(float total, int steps)
{
    return ExactPow(total, 1 / static_cast<float>(steps));
}

} // namespace

void Scaling::SetStaticFields()
{
    // A boss sector weighs as much as several normal ones. With an interval of 5 and a weight of
    // 3, a zone has 7 units, the same as GetSecNumAffectedByBoss(5), and the two formulas must
    // stay in step.
    const int unitsPerZone = bossSectorInterval_Univ + bossSectorNumOfTimesEqToNormSector - 1;
    enemyHPMultiplierPerSector_Univ = GrowthPerStep(Balance::HP_MULTIPLIER_PER_ZONE, unitsPerZone);
    sectorSizeUpByLevel_Univ = GrowthPerStep(metaSectorSizeUp_Univ, unitsPerZone);
    playerSizeUpByLevel_Univ = GrowthPerStep(metaSectorSizeUp_Univ, myPow_Unv[POW_TYPE::Size].neededLv);
    playerShotDamageUpByLevel_Univ =
        GrowthPerStep(Balance::HP_MULTIPLIER_PER_ZONE, myPow_Unv[POW_TYPE::BPower].neededLv);
    timeExtendByLevel_Univ =
        GrowthPerStep(Balance::METASECTOR_TIME_FLOW_ACCELATOR, myPow_Unv[POW_TYPE::TimeExtend].neededLv);
    // The growth factors have changed, so the cached score multiplier must be worked out again.
    prevSecIndexForScoreMultiplier = -1;
}

void Scaling::ApplyTotalPerksToUniverse()
{
    bossTimerSlower = GetPerkValue(PerkType::MltplyBossDuration);
    leastBattleDuration_Univ = GetPerkValue(PerkType::AddBattleTime) + Balance::LEAST_BATTLE_DURATION;
    coinBoxRate = GetPerkValue(PerkType::AddBonusCoinBoxRate) + Balance::COIN_BOX_RATE;
}

float Scaling::GetPerkValue(PerkType perkType)
{
    return Inventory::CalculatePerkValue(perkType, totalPerks[perkType]);
}

// More than a getter: the first call in a new zone also reseeds the random generator and restarts
// the zone's elapsed battle time.
ZoneDifficulty Scaling::Difficulty_Msec()
{
    if (prevMetasectorIndex != CurrentZoneIndex()) {
        prevMetasectorIndex = CurrentZoneIndex();
        _difMsec = PRNG_GetCurrentMetasectorDifficulty();
        elapsedrBattleTimeInCurrentMetasector = 0;
    }
    return _difMsec;
}

ZoneDifficulty Scaling::PRNG_GetCurrentMetasectorDifficulty()
{
    const int zone = CurrentZoneIndex();
    const int goal = goalMetasectorIndex_Univ;
    // Seeding first makes the difficulty repeatable: the same seed gives the same two draws, as
    // long as their order stays the same.
    Random::Seed(UtilityTool::GetInitStateSeed_UnivMsec());
    const float forDepth = Random::Float(0, static_cast<float>(zone) / static_cast<float>(goal));
    const float forLength = Random::Float(0, static_cast<float>(goal) / Balance::MAX_METASECTOR_INDEX);
    // Universe 0 skips the draws' result and the rarity range.
    if (universeNumber_Univ == 0)
        return static_cast<ZoneDifficulty>(DemoBattle::IsPlaying() ? DemoBattle::difficultyInt : 0);

    // The minimum is needed because a sum of 1 would give an index one past the last difficulty.
    int difficulty = std::min(ToInt(MS_DifficultyLength * Clamp01(forDepth + forLength)), MS_DifficultyLength - 1);
    // Zone 0 is excluded because it too divides evenly by the interval.
    if (zone > 0 && zone % hardZoneInterval == 0)
        ++difficulty;
    // Both steps can add up: zone 10 with its goal at 10 becomes two grades harder, before the
    // rarity range limits the result.
    if (zone >= goal)
        ++difficulty;
    const auto [lowest, highest] = GetDifficultyRange_Int_FromUnivRarity(Rarity_Univ());
    return static_cast<ZoneDifficulty>(Clamp(difficulty, lowest, highest));
}

// Rarity 0 allows difficulties 0 to 1 and rarity 4 allows 1 to 5, as far as the list of
// difficulties reaches.
Scaling::IntVectorTwo Scaling::GetDifficultyRange_Int_FromUnivRarity(int rarity)
{
    return {rarity / raritiesPerLowestDifficulty, std::min(rarity + 1, MS_DifficultyLength - 1)};
}

// Gives 3 at rarity 0, 1 at rarity 2, and 0 from rarity 3 up.
int Scaling::GetDifficultyAdjustByRarity()
{
    return std::max(0, firstUnaidedRarity - Rarity_Univ());
}

int Scaling::GetSecNumAffectedByBoss(int sector)
{
    // The division comes first and counts whole intervals passed. With an interval of 5 and a
    // weight of 3, sector 4 stays 4, sector 5 becomes 7 and sector 12 becomes 16.
    return sector + sector / bossSectorInterval_Univ * (bossSectorNumOfTimesEqToNormSector - 1);
}

double Scaling::GetHpMultiplier()
{
    // The cap covers the sector growth alone; the zone factor is multiplied in afterwards.
    return DoubleClampedPow(enemyHPMultiplierPerSector_Univ, SecNumAffectedByBoss()) *
           AntiSoulHpMultiplier(CurrentZoneIndex());
}

float Scaling::AntiSoulHpMultiplier(int zone)
{
    return ExactPow(antiSoulGrowthPerZone, static_cast<float>(zone));
}

double Scaling::GetScoreMultiplier()
{
    const int units = SecNumAffectedByBoss();
    // Stores the new count and compares the old one in a single step, so the power is computed
    // once per change. The reset value of -1 forces the first computation.
    if (std::exchange(prevSecIndexForScoreMultiplier, units) != units) {
        // An adjuster of 0.2 in subsector 10 withholds 2 units of growth from the score.
        const double withheld = static_cast<double>(ScoreAdjuster(Difficulty_Msec())) * SubSectorIndex();
        _scoreMultiplier = baseScoreMultiplier * DoubleClampedPow(enemyHPMultiplierPerSector_Univ, units - withheld);
        univProgress.highestScoreMultiplier_Univ = std::max(univProgress.highestScoreMultiplier_Univ, _scoreMultiplier);
    }
    return _scoreMultiplier;
}

void Scaling::InitScoreMultiplier()
{
    _scoreMultiplier = univProgress.highestScoreMultiplier_Univ = 1;
    prevSecIndexForScoreMultiplier = -1;
}

float Scaling::ScoreAdjuster(ZoneDifficulty difficulty)
{
    // The checked access throws for a difficulty outside the table.
    return scoreAdjusters.at(static_cast<size_t>(difficulty));
}

double Scaling::GetShotDamageMultiplier()
{
    return DoubleClampedPow(playerShotDamageUpByLevel_Univ, playerShotDamageLevel_InBattle) * GetExtraDamage();
}

// Bonuses add up instead of multiplying: two of 0.5 give a factor of 2, not 2.25.
double Scaling::GetExtraDamage()
{
    double factor = 1;
    if (CoinShopMenu::isItemDamageMultiplierOn)
        factor += CoinShopMenu::BoosterRatio(CoinShopMenu::oneshotAdditionalDamageRatio_Univ);
    if (Ship::HasExtraDamagePerk_Current())
        factor += Ship::extraDamageRatio;
    return factor;
}

double Scaling::GetFriendWeaponShotDamageMultiplier(int upperLimMetasector)
{
    const double zones = std::min(CurrentZoneIndex(), upperLimMetasector);
    // Friends grow as if the player had gained neededLv shot levels in each zone, up to the given
    // limit: in zone 12 with a limit of 8, eight zones count.
    return DoubleClampedPow(playerShotDamageUpByLevel_Univ, zones * myPow_Unv[POW_TYPE::BPower].neededLv);
}

void Scaling::UpdateBattlePowerParams()
{
    sectorIndex = GetSubSec0SectorIndexFromMetaSecIndex(startMetaSectorIndexPlayerSelected);
    playerShotDamageLevel_InBattle = PerkedLevel(POW_TYPE::BPower);
    playerWeaponGradeLevel_InBattle = PerkedLevel(POW_TYPE::WeaponG);
    playerSizeLevel_InBattle = PerkedLevel(POW_TYPE::Size);
    playerFireRateLevelLowerLim = ToInt(GetPerkValue(PerkType::AddBoltMin)) + Balance::DEFAULT_MIN_BOLT;
    playerFireRateLevelUpperLim = ToInt(GetPerkValue(PerkType::AddBoltMax)) + Balance::DEFAULT_MAX_BOLT;
    // The limits come first because the starting rate is the lower one.
    SetPlayerFireRateLevel(playerFireRateLevelLowerLim);
}

int Scaling::PerkedLevel(POW_TYPE type)
{
    // The cast relies on PerkType giving each power's perk the same number as its POW_TYPE.
    return myPow_Unv[type].level + ToInt(GetPerkValue(static_cast<PerkType>(type)));
}

double Scaling::DoubleClampedPow(double base, double exponent)
{
    // A power that overflows to infinity also comes back as the upper limit.
    return std::min(KeptRoundings::Pow(base, exponent), SECTOR_POW_UPPER_LIMITPow);
}

float Scaling::FloatClampedPow(double base, double exponent)
{
    // The limit is applied while the value is still a double, because converting one beyond the
    // range of float is undefined.
    return static_cast<float>(std::min<double>(KeptRoundings::Pow(base, exponent), std::numeric_limits<float>::max()));
}

} // namespace outgrow
