#pragma once

#include "enemies/EnemyRank.h"
#include "game/ZoneDifficulty.h"

namespace outgrow {

/// Adapts enemies and their guns to their rank and to the zone's difficulty.
class EnemyModifier {
public:
    static constexpr float bossBodyScaleMag = 5;
    static constexpr float midBossBodyScaleMag = 2.2362f;
    static constexpr double hpMultiplier_VeryHard = 2;
    /// From this zone on, a goal boss grows by this much for each zone.
    static constexpr int firstLastBossZone = 15;
    static constexpr double lastBossHpPerZone = 1.071773;

    struct Build {
        double hitPoints;
        float bodyScale;
    };

    /// Before the sector's multipliers. An ordinary enemy is the same at every difficulty.
    static Build GetHpAndScale(EnemyRank rank, ZoneDifficulty difficulty, double baseHp);
    /// The goal boss of a long universe is tougher than its zone alone would make it.
    static double LastBossHpMultiplier(int zone);

    /// The easiest difficulties can bring a short burst down to nothing.
    static int GetbulletsPerBurst_ModifiedNum(int count, EnemyRank rank, ZoneDifficulty difficulty);
    static float GetInterval_Mulitiplier(EnemyRank rank, ZoneDifficulty difficulty);
    static float GetbulletSize_Multiplier(EnemyRank rank, ZoneDifficulty difficulty);
    static float GetBulletSpeed_Multiplier(EnemyRank rank, ZoneDifficulty difficulty);
};

} // namespace outgrow
