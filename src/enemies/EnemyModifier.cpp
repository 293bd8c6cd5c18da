/*
 * Turns a rank and a difficulty into hit points, body size and the figures of a gun. Each
 * difficulty has a row of Factors, and every method multiplies an entry of that row by a factor
 * for the rank. The methods hold no state, but the hit points also depend on the current
 * universe's rarity and, for a boss, on the current zone.
 */
#include "enemies/EnemyModifier.h"

#include "game/GameController.h"
#include "universe/KeptRoundings.h"

namespace outgrow {
namespace {

constexpr double rankBossHpMag = 128;
constexpr double rankMidBossHpMag = 32;
/// How much of a template's hit points counts towards a boss made from it.
constexpr double templateHpWeight = 0.2;
constexpr double hpPerRarity = 0.5;

// Serves both the table and GetBulletSpeed_Multiplier, so a change here also alters the bullets of
// every mid-boss and boss.
constexpr float basebulletSpeedMultiplier = 1.189f;
constexpr float secondBasebulletSpeedMultiplier = 1.414f;
constexpr float midBossBurstMultiplier = 1.414f;
constexpr float bossBulletSizeMultiplier = 1.189f;
constexpr float highRankIntervalMultiplier = 0.5f;

struct Factors {
    float bodyScale;
    double hitPoints;
    float burst;
    /// A burst has at least this many shots, and grows by at least `burstBonus`.
    float leastBurst;
    float burstBonus;
    float interval;
    float bulletSize;
    float bulletSpeed;
};

// clang-format off
constexpr Factors factorsByDifficulty[] = {
    {0.77f, 0.64,   0.35f, 0, 0, 2,     1,      1 / secondBasebulletSpeedMultiplier},
    {0.89f, 0.8,    0.5f,  0, 0, 1.5f,  1.044f, 1 / basebulletSpeedMultiplier},
    {1,     1,      0.7f,  1, 0, 1.25f, 1.09f,  1},
    {1,     1.4142, 1,     0, 0, 1,     1.189f, 1},
    {1,     EnemyModifier::hpMultiplier_VeryHard, 1, 0, 0, 1, 1.295f, basebulletSpeedMultiplier},
    {1,     3,      1,     0, 0, 0.75f, 1.414f, secondBasebulletSpeedMultiplier},
    {1.1f,  4,      1.2f,  0, 1, 0.5f,  1.682f, secondBasebulletSpeedMultiplier},
    {1.15f, 5,      1.4f,  0, 2, 0.25f, 2,      2},
};
// clang-format on

const Factors& FactorsOf(ZoneDifficulty difficulty)
{
    static constexpr Factors neutral{1, 1, 1, 0, 0, 1, 1, 1};
    // A value outside the table gets the neutral row. A negative one does too, as the cast makes
    // it huge.
    const auto index = static_cast<size_t>(difficulty);
    return index < std::size(factorsByDifficulty) ? factorsByDifficulty[index] : neutral;
}

} // namespace

EnemyModifier::Build EnemyModifier::GetHpAndScale(EnemyRank rank, ZoneDifficulty difficulty, double baseHp)
{
    const double rarityFactor = GameController::Rarity_Univ() * hpPerRarity + 1;
    if (rank == EnemyRank::Normal)
        return {baseHp * rarityFactor, 1};

    const bool isBoss = rank == EnemyRank::Boss;
    const double rankFactor =
        isBoss ? rankBossHpMag * LastBossHpMultiplier(GameController::CurrentZoneIndex()) : rankMidBossHpMag;
    const Factors& factors = FactorsOf(difficulty);
    // A template with 100 hit points counts as 100 * 0.2 + 1 = 21, which makes 21 * 128 = 2688 for
    // a boss and 21 * 32 = 672 for a mid-boss, before the other factors.
    return {(baseHp * templateHpWeight + 1) * rankFactor * factors.hitPoints * rarityFactor,
            (isBoss ? bossBodyScaleMag : midBossBodyScaleMag) * factors.bodyScale};
}

double EnemyModifier::LastBossHpMultiplier(int zone)
{
    const bool isLastBoss = zone >= firstLastBossZone && zone == GameController::goalMetasectorIndex_Univ;
    // The power counts all zones and not just those since firstLastBossZone, so it sets in at
    // about 2.8 in zone 15 and reaches about 4 in zone 20.
    return isLastBoss ? KeptRoundings::Pow(lastBossHpPerZone, zone) : 1;
}

int EnemyModifier::GetbulletsPerBurst_ModifiedNum(int count, EnemyRank rank, ZoneDifficulty difficulty)
{
    auto shots = static_cast<float>(count);
    if (rank == EnemyRank::MidBoss)
        shots *= midBossBurstMultiplier;
    else if (rank == EnemyRank::Boss)
        shots = 2 * shots + 1;

    const Factors& factors = FactorsOf(difficulty);
    // A bonus replaces the row's minimum. In the last row 4 shots become max(4 * 1.4, 4 + 2) = 6,
    // while from 5 shots on the factor gives at least as much as the bonus. In the third row 1
    // shot stays 1 instead of 0.7.
    const float least = factors.burstBonus > 0 ? shots + factors.burstBonus : factors.leastBurst;
    return ToInt(std::max(shots * factors.burst, least));
}

float EnemyModifier::GetInterval_Mulitiplier(EnemyRank rank, ZoneDifficulty difficulty)
{
    // Mid-bosses and bosses fire at half the interval, down to 0.25 * 0.5 = 0.125 in the last row.
    return FactorsOf(difficulty).interval * (rank == EnemyRank::Normal ? 1 : highRankIntervalMultiplier);
}

float EnemyModifier::GetbulletSize_Multiplier(EnemyRank rank, ZoneDifficulty difficulty)
{
    return FactorsOf(difficulty).bulletSize * (rank == EnemyRank::Boss ? bossBulletSizeMultiplier : 1);
}

float EnemyModifier::GetBulletSpeed_Multiplier(EnemyRank rank, ZoneDifficulty difficulty)
{
    return FactorsOf(difficulty).bulletSpeed * (rank == EnemyRank::Normal ? 1 : basebulletSpeedMultiplier);
}

} // namespace outgrow
