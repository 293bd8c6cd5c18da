/*
 * Works out the perks, soul effect and carry-over levels with which a daily run starts. The common
 * run draws them from a seed, so that the same universe gives the same loadout, while the other
 * branch uses the player's own perks and used souls. The order and number of draws after each
 * seeding are part of the result.
 */
#include "results/DailyPlay.h"

#include "economy/RareCoin.h"
#include "game/GameController.h"

namespace outgrow {
namespace {

constexpr float minCommonSoulEffect = 2;
constexpr float maxCommonSoulEffect = 8;
constexpr double effectPerUsedSoul = 0.001;

constexpr int minPerkPoints = 20;
constexpr int perkPointsLimit = 100;
constexpr int perkGrowthPerRarity = 3;
constexpr int sizePerkDivisor = 2;
constexpr int timePerkDivisor = 10;

constexpr int minSizeCarryOver = 10;
constexpr int minPowerCarryOver = 5;

/// Two thirds of the levels that the goal needs, and less of size and time.
int CarryOverLimit(POW_TYPE type)
{
    // For a goal index of 3 and a needed level of 10 this is 3 * 2 * 10 / 3 = 20, and Size and
    // TimeExtend get 15.
    const int limit = GameController::goalMetasectorIndex_Univ * 2 * GameController::myPow_Unv[type].neededLv / 3;
    return type == POW_TYPE::Size || type == POW_TYPE::TimeExtend ? limit * 3 / 4 : limit;
}

} // namespace

void DailyPlay::BuidUpRunParams(RunType runType)
{
    double& soulEffect = GameController::univProgress.totalSoulEffect_Univ;
    if (runType == RunType::CommonFighter) {
        GameController::totalPerks = PRNG_GetPerks(GameController::universeNumber_Univ);
        // Seeded again, so that the soul effect doesn't depend on how many draws the perks took.
        Random::Seed(GameController::universeNumber_Univ);
        soulEffect = Random::Float(minCommonSoulEffect, maxCommonSoulEffect);
    } else {
        // With a used total of -500, the effect below is 1 + 0.5 = 1.5.
        GameController::SetTotalPerks();
        // Used souls are counted below zero.
        soulEffect = 1 - effectPerUsedSoul * RareCoin::Num(RareCoin::CURRENCY::Soul, RareCoin::STAT::UsedTotal);
        GameController::univProgress.Save();
    }
    GameController::ApplyTotalPerksToUniverse();
}

TotalPerks DailyPlay::PRNG_GetPerks(int seed)
{
    const int factor = ToInt(std::pow(perkGrowthPerRarity, GameController::Rarity_Univ()));
    Random::Seed(seed);
    // Starting from the present perks lets the two types skipped below keep their values. They
    // take no draw either.
    TotalPerks perks = GameController::totalPerks;
    for (int index = 0; index < perkTypeCount; ++index) {
        const auto type = static_cast<PerkType>(index);
        if (type != PerkType::CarryOverPower && type != PerkType::PortalPower)
            perks[type] = factor * Random::Int(minPerkPoints, perkPointsLimit);
    }
    // At rarity 2 the factor is 9, so a roll of 40 gives 360, which is cut to 180 for size and 36
    // for time.
    perks[PerkType::AddSizeLv] /= sizePerkDivisor;
    perks[PerkType::AddTimeLv] /= timePerkDivisor;
    return perks;
}

CarryOvers DailyPlay::PRNG_GetCarryOvers(int seed)
{
    Random::Seed(seed);
    CarryOvers levels;
    levels.pows[POW_TYPE::Size] = Random::Int(minSizeCarryOver, CarryOverLimit(POW_TYPE::Size));
    levels.pows[POW_TYPE::BPower] = Random::Int(minPowerCarryOver, CarryOverLimit(POW_TYPE::BPower));
    // Always 0, but the draw that follows depends on this one having been made.
    levels.pows[POW_TYPE::WeaponG] = Random::Int(0, 1);
    levels.pows[POW_TYPE::TimeExtend] = Random::Int(0, CarryOverLimit(POW_TYPE::TimeExtend));
    return levels;
}

} // namespace outgrow
