/*
 * Draws a universe's perks from its seed and turns points into effects. The drawing seeds the
 * shared generator and takes type and points in a fixed order, so the same seed and goal lead to
 * the same perks. `CalculatePerkValue` sends points through logarithmic curves for most types, so
 * that further points add less and less. `GetContributionOfSinglePerk` compares two such values,
 * with and without one perk's points.
 */
#include "economy/PerkModel.h"

#include "battle/BattleItemManager.h"
#include "battle/DemoBattle.h"
#include "core/UtilityTool.h"
#include "economy/CoinShopMenu.h"
#include "game/GameController.h"

namespace outgrow {

namespace {

constexpr int goalZonesPerPerk = 6;
constexpr int mostPerks = 5;
constexpr int pointsPerRarity = 10;
constexpr std::array firstUniversePerks{PerkData{PerkType::PortalPower, 2}, PerkData{PerkType::CarryOverPower, 4}};

/// Worked out in double precision, so that it is exact at the powers of its base.
float Curve(int points, double base)
{
    // A logarithm needs a positive number, hence the 0 for no points. One point also gives 0.
    return points > 0 ? static_cast<float>(std::log(points) / std::log(base)) : 0;
}

float GetRateTypeValue(int points)
{
    // Each sixfold adds 0.1: 6 points give 0.1, and 36 give 0.2.
    return Curve(points, 6) / 10;
}

float GetAbout27When1000(int points)
{
    return Curve(points, 1.291);
}

float GetAbout5When1000(int points)
{
    return Curve(points, 4);
}

float GetAbout7When1000(int points)
{
    return Curve(points, 2.682);
}

/// Power-up levels: one for every two steps of the curve beyond the threshold.
float LevelsBeyond(float threshold, int points)
{
    // With a threshold of 6, 1000 points give (27 - 6) / 2, about 10.5 levels, and fewer than 5
    // points give none. The fraction is kept.
    return std::max(0.0f, GetAbout27When1000(points) - threshold) / 2;
}

float BattleGain(float percentPoints)
{
    // 50 points arrive as 0.5 and double the gain. The booster is added to that factor, while the
    // last ratio multiplies the sum.
    float gain = percentPoints * 2 + 1;
    if (CoinShopMenu::isItemScoreMultiplierOn)
        gain += CoinShopMenu::BoosterRatio(CoinShopMenu::oneshotAdditionalScoreRatio_Univ);
    return gain * BattleItemManager::GoldFingerRatio();
}

} // namespace

float PerkModel::CalculatePerkValue(PerkType pt, int value)
{
    // Zero points do not mean zero effect for every type: rates and multipliers keep their base,
    // such as 0.02 for `CriticalRate` or 3 for `MltplyCriticalDmg`.
    const float percent = static_cast<float>(value) / 100;
    switch (pt) {
    case PerkType::AddSizeLv: return LevelsBeyond(6, value);
    case PerkType::AddShotDamageLv: return LevelsBeyond(8, value);
    case PerkType::AddWeaponGradeLv: return LevelsBeyond(10, value);
    case PerkType::AddTimeLv: return LevelsBeyond(4, value);
    case PerkType::CriticalRate: return GetRateTypeValue(value) + 0.02f;
    case PerkType::MltplyCriticalDmg: return percent + 3;
    case PerkType::MltplyRammingDmg: return percent + 1;
    case PerkType::AddBoltMax:
    case PerkType::AddBattleTime: return GetAbout5When1000(value) * 8;
    case PerkType::AddBoltMin: return GetAbout5When1000(value);
    case PerkType::MltplyBossDuration:
        return GetAbout5When1000(value) + 1 + static_cast<float>(GameController::GetDifficultyAdjustByRarity());
    case PerkType::ReduceBossInterval: return GetAbout7When1000(value);
    case PerkType::CarryOverPower: return GetAbout27When1000(value) * 0.75f;
    case PerkType::ItemAppearingRate: return GetRateTypeValue(value) * 0.8f + 0.25f;
    case PerkType::MltplyBattleGain: return BattleGain(percent);
    case PerkType::AddBonusCoinBoxRate: return GetRateTypeValue(value) * 0.25f;
    case PerkType::MltplyBonusGain: return GetRateTypeValue(value) * 1.5f + 1;
    case PerkType::MagnetPower:
        return DemoBattle::IsPlaying() ? DemoBattle::Instance->demoMangenetPow : GetAbout27When1000(value) * 0.1f + 1;
    case PerkType::PortalPower: return GetAbout27When1000(value);
    default: return 0;
    }
}

float PerkModel::GetContributionOfSinglePerk(PerkType pType, int xp)
{
    // `None` is 255, far beyond the perk types, and must not be used as an index.
    if (pType == PerkType::None)
        return 0;
    const int total = GameController::totalPerks[pType];
    // The perk's points count as the last ones added, and any constant base cancels out. With 36
    // points of `CriticalRate`, 30 of them account for 0.2 - 0.1 = 0.1. `xp` is widened before it
    // is negated, as the lowest int has no positive counterpart.
    return CalculatePerkValue(pType, total) - CalculatePerkValue(pType, SaturatedSum(total, -int64_t{xp}));
}

std::vector<PerkData> PerkModel::PRNG_GetPerksInSeed(int seed, int goalMtscIndex)
{
    Random::Seed(seed);
    // A goal of -1, meaning none, counts as 0 and still gives one perk.
    const int goal = std::max(goalMtscIndex, 0);
    const int rarity = std::min(goal / Balance::RARITY_BORDER, static_cast<int>(Rarity::R7Primodial));

    // One perk more for every six goal zones: one at goal 0, two at 6, and five from 24 on.
    std::vector<PerkData> perks(std::min(goal / goalZonesPerPerk + 1, mostPerks));
    for (PerkData& perk : perks) {
        perk.type = static_cast<PerkType>(Random::Int(0, PerkTypeNum));
        // The bounds rise with rarity: 1 and 10 at rarity 0, 21 and 40 at rarity 2.
        perk.value = Random::Int(pointsPerRarity * rarity + 1, pointsPerRarity << rarity);
    }
    // Only the points change places, while the types stay where they were drawn: 3, 9, 5 becomes
    // 9, 3, 5.
    std::swap(perks.front().value, std::ranges::max_element(perks, {}, &PerkData::value)->value);

    // Only now, because callers go on drawing from where the perks left off.
    if (seed == 0)
        perks.assign(firstUniversePerks.begin(), firstUniversePerks.end());
    return perks;
}

bool PerkModel::IsSpecificPerkSeed(int seed, PerkType pt)
{
    // The goal is derived from the seed too, so that the perks match those of the universe's own
    // goal.
    const std::vector<PerkData> perks = PRNG_GetPerksInSeed(seed, UtilityTool::GetGoalMsecIdFrom(seed));
    return std::ranges::count(perks, pt, &PerkData::type) > 0;
}

} // namespace outgrow
