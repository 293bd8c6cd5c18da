/*
 * Decides once a frame whether the battle needs filler flowers. Lifetimes gathered in
 * totalElapsedLifeTimeFT are moved into a ring of slots, one per fade unit, and the mean of the
 * ring is the density. ShouldSpawnFlowers then weighs that density against the enemies at work and
 * the time since the last call.
 */
#include "battle/EnemyDensity.h"

#include "battle/DemoBattle.h"
#include "game/BattleManager.h"
#include "game/GameController.h"

#include <numeric>

namespace outgrow {
namespace {

/// The battle is dry below this density, if few enemies are at work.
constexpr float minDensity = 0.25f;
constexpr int fewEnemies = 3;
constexpr int fewEnemiesOnBossMap = 6;
/// High enough to thin out the drops of all that falls with a boss.
constexpr float bossDestructionDensity = 100;
constexpr float flowerRespawnDurationFT = 16;
/// Seconds without a death, after which the battle has stalled.
constexpr float recentDefinition_Duration = 12;

} // namespace

void EnemyDensity::InitializeAverageEnemyLifetime()
{
    // Full slots keep a new battle from looking dry. Two slots of 1 among six still give 0.33, but
    // one gives 0.17, below the limit.
    densityPerFT.fill(1);
    enemyDensity = eDnsWait = stats_CountDurationFT * GameController::FadeTime();
    totalElapsedLifeTimeFT = elapsedTimeAfterPrevFlowerCalled = 0;
    shouldSpawnFlowers = false;
}

void EnemyDensity::AverageEnemyLife_LateUpdate()
{
    if (GameController::isBossInDestruction) {
        enemyDensity = bossDestructionDensity;
        eDnsWait = stats_CountDurationFT * GameController::FadeTime();
        return;
    }
    eDnsWait -= Time::Delta();
    elapsedTimeAfterPrevFlowerCalled += Time::Delta();
    // The first slot closes after six fade units, later ones after one each.
    if (eDnsWait < 0) {
        densityPerFT[currentMeasuringDensityIndex] = std::exchange(totalElapsedLifeTimeFT, 0);
        currentMeasuringDensityIndex = (currentMeasuringDensityIndex + 1) % stats_CountDurationFT;
        eDnsWait = GameController::FadeTime();
    }
    enemyDensity = std::accumulate(densityPerFT.begin(), densityPerFT.end(), 0.0f) / stats_CountDurationFT;

    shouldSpawnFlowers = ShouldSpawnFlowers();
    if (shouldSpawnFlowers)
        elapsedTimeAfterPrevFlowerCalled = 0;
}

bool EnemyDensity::ShouldSpawnFlowers()
{
    // Calls are at least sixteen fade units apart.
    if (DemoBattle::IsPlaying() ||
        elapsedTimeAfterPrevFlowerCalled < flowerRespawnDurationFT * GameController::FadeTime())
        return false;
    const int few = GameController::isBossMap ? fewEnemiesOnBossMap : fewEnemies;
    const bool isDry = enemyDensity < minDensity && GameController::workingEnemyNum < few;
    return isDry || BattleManager::Instance->HasStuckInProgress() || HaveAllEnemiesLivedLong() ||
           BattleManager::Instance->isFlowerTime;
}

bool EnemyDensity::HaveAllEnemiesLivedLong()
{
    // The total is emptied whenever a slot closes, so a death holds this wait at zero until then.
    noDeadEnemyWait = totalElapsedLifeTimeFT > 0 ? 0 : noDeadEnemyWait + Time::Delta();
    return noDeadEnemyWait > recentDefinition_Duration;
}

} // namespace outgrow
