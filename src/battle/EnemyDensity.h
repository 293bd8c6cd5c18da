#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Measures how much is dying on the screen, and calls for filler flowers when the battle runs dry or stalls.
class EnemyDensity {
public:
    /// The lifetimes of the enemies that have ended on the stage in the current fade unit.
    static inline float totalElapsedLifeTimeFT = 0;
    /// The mean of that over the last few fade units.
    static inline float enemyDensity = 0;
    /// Set for one frame at a time.
    static inline bool shouldSpawnFlowers = false;

    static void InitializeAverageEnemyLifetime();
    static void AverageEnemyLife_LateUpdate();

private:
    static constexpr int stats_CountDurationFT = 6;

    static bool ShouldSpawnFlowers();
    static bool HaveAllEnemiesLivedLong();

    static inline std::array<float, stats_CountDurationFT> densityPerFT{};
    static inline int currentMeasuringDensityIndex = 0;
    /// Seconds until the current slot closes.
    static inline float eDnsWait = 0;
    static inline float elapsedTimeAfterPrevFlowerCalled = 0;
    static inline float noDeadEnemyWait = 0;
};

} // namespace outgrow
