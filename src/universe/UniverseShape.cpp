/*
 * Derives a universe's settings from its number and the perk's cut to the zone length. PRNG_For
 * fixes the goal zone first, since the interval, the price boosts and the size adjuster depend on
 * it. The generator is shared and the draws are chained: prices and then levels carry on where the
 * goal's draws stopped, so a draw added or moved among them changes the values drawn after it.
 */
#include "universe/UniverseShape.h"

#include "core/UtilityTool.h"
#include "universe/KeptRoundings.h"

namespace outgrow {
namespace {

/// As shares of the default base price.
constexpr float lowestBasePrice = 0.5f;
constexpr float highestBasePrice = 1.5f;
constexpr int fewestNeededLevels = 5;
constexpr int mostNeededLevels = 24;
constexpr float priceBoostPerGoalSquared = 0.1f;
/// A zone gains a sector each time that the goal grows by this factor.
constexpr float goalGrowthPerSector = 1.3f;

constexpr int shortestGoalWithSwing = 3;
constexpr double shortUniverseAdjuster = 1.1;
constexpr std::array adjusterSwingByRarity{0.3, 0.3, 0.4, 0.4, 0.4, 0.5, 0.5};

/// Goes on drawing from where the goal zone's draws have left the generator.
PerPowerUp<PowerUP> DrawPowerUps(int universeNumber, int goal)
{
    PerPowerUp<PowerUP> powerUps = defaultPowerUps;
    for (PowerUP& powerUp : powerUps) {
        const auto usual = static_cast<float>(powerUp.basePrice);
        powerUp.basePrice = Random::Float(usual * lowestBasePrice, usual * highestBasePrice);
    }
    for (const POW_TYPE type : allPowTypes)
        powerUps[type].neededLv = type == POW_TYPE::WeaponG ? 1 : Random::Int(fewestNeededLevels, mostNeededLevels + 1);

    // This re-seeds the generator, so it has to follow the draws above; run earlier, it would
    // change the prices and levels.
    const PerPowerUp<float> boosts = UniverseShape::GetPriceBoostValue(universeNumber, goal);
    for (const POW_TYPE type : allPowTypes) {
        PowerUP& powerUp = powerUps[type];
        powerUp.priceBoost = boosts[type];
        // The growth over neededLv levels multiplies up to that of one zone: were the multiplier
        // 16, each of 4 levels would give 2.
        powerUp.baseExpo = ExactPow(Balance::HP_MULTIPLIER_PER_ZONE, 1 / static_cast<float>(powerUp.neededLv));
    }
    return powerUps;
}

} // namespace

UniverseShape UniverseShape::PRNG_For(int universeNumber, float intervalCut)
{
    Random::Seed(universeNumber);
    UniverseShape shape;
    if (universeNumber == 0)
        return shape;

    shape.goalZone = UtilityTool::GetGoalMsecIdFrom(universeNumber);
    shape.bossSectorInterval = GetBossSectorInterval(shape.goalZone, intervalCut);
    shape.powerUps = DrawPowerUps(universeNumber, shape.goalZone);
    if (universeNumber % 10 != 0)
        shape.backgroundColor = UtilityTool::GetRandomBlackVariation(universeNumber);
    shape.sectorScaleAdjuster = Calc_SectorScaleMagAdjuster_Univ(universeNumber, shape.goalZone);
    return shape;
}

int UniverseShape::GetBossSectorInterval(int goal, float intervalCut)
{
    // A goal below 1 is read as 1, whose logarithm is 0. Goal 14 gives a length of 10, and a cut
    // of 2 leaves 10 - 2 - 1 = 7, unless the default is higher.
    const int length = ToInt(std::log(std::max(1.0f, static_cast<float>(goal))) / std::log(goalGrowthPerSector));
    return std::max(Balance::DEFAULT_BOSS_INTERVAL, length - ToInt(intervalCut) - 1);
}

PerPowerUp<float> UniverseShape::GetPriceBoostValue(int seed, int goal)
{
    Random::Seed(seed);
    const Vec3 point = Random::InSphere();
    const Vec3 direction = Normalized(point);
    // Goal 10 gives a reach of 10, so a share of -0.5 becomes 5; at goal 3 the reach is 0.9, and
    // the resulting 0.45 is raised to 1.
    const float reach = static_cast<float>(goal * goal) * priceBoostPerGoalSquared;
    PerPowerUp<float> boosts{{direction.x, direction.y, glm::length(point), direction.z}};
    for (float& boost : boosts)
        boost = std::max(1.0f, std::abs(boost * reach));
    return boosts;
}

double UniverseShape::Calc_SectorScaleMagAdjuster_Univ(int seed, int goal)
{
    return SectorScaleAdjusterOf(seed, goal, KeptRoundings::SinOfSeed(seed));
}

double UniverseShape::SectorScaleAdjusterOf(int seed, int goal, double sineOfSeed)
{
    if (goal < shortestGoalWithSwing)
        return shortUniverseAdjuster;
    if (seed % 5 == 0)
        return 1;
    // A sine of -0.8 with 0.5 from the table swings by -0.4: the factor is 1 / 1.2, or 1.4 if the
    // seed is divisible by 3.
    const double swing = sineOfSeed * adjusterSwingByRarity.at(goal / Balance::RARITY_BORDER);
    return swing > 0 || seed % 3 == 0 ? std::abs(swing) + 1 : 1 / (std::abs(swing) * 0.5 + 1);
}

} // namespace outgrow
