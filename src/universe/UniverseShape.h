#pragma once

#include "economy/PowerUP.h"

namespace outgrow {

/// What a universe's number decides for the whole of it. The defaults are universe 0, which is made by hand.
struct UniverseShape {
    int goalZone = Balance::firstUniverseGoal;
    /// Sectors to a zone.
    int bossSectorInterval = Balance::DEFAULT_BOSS_INTERVAL;
    PerPowerUp<PowerUP> powerUps = defaultPowerUps;
    Color backgroundColor = Balance::BG_COLOR;
    /// A factor on the size of every sector.
    double sectorScaleAdjuster = 1;

    /// Re-seeds the shared generator. `intervalCut` is the value of the perk that shortens zones.
    static UniverseShape PRNG_For(int universeNumber, float intervalCut);

    static int GetBossSectorInterval(int goal, float intervalCut);
    /// At least 1 each, and steeper in longer universes. Re-seeds the shared generator.
    static PerPowerUp<float> GetPriceBoostValue(int seed, int goal);
    static double Calc_SectorScaleMagAdjuster_Univ(int seed, int goal);
    /// The same, given the sine of the seed.
    static double SectorScaleAdjusterOf(int seed, int goal, double sineOfSeed);
};

} // namespace outgrow
