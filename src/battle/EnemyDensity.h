#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Measures how long enemies last, to keep the screen busy.
class EnemyDensity {
public:
    // TODO(battle): a stand-in, with only what the game flow calls.
    static void InitializeAverageEnemyLifetime() {}
    static void AverageEnemyLife_LateUpdate() {}
    static inline float enemyDensity = 0;
    static inline float totalElapsedLifeTimeFT = 0;
};

} // namespace outgrow
