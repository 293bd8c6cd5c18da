#pragma once

#include "game/ZoneDifficulty.h"
#include "game/controller/ControllerState.h"

namespace outgrow {

/// The controller's formulas that make a battle harder, and richer, as the ship flies on.
class Scaling : public ControllerState {
public:
    using METASECTOR_DIFFICULTY = ZoneDifficulty;

    struct IntVectorTwo {
        int x, y;
    };

    static constexpr int MS_DifficultyLength = 8;
    static constexpr double SECTOR_POW_UPPER_LIMITPow = 9.999e300;

    /// The growth of scale from one zone to the next.
    static inline float metaSectorSizeUp_Univ = Balance::SIZE_UP_PER_ZONE;
    /// The growth by one sector or one level, which `SetStaticFields` derives from the universe's shape.
    static inline float enemyHPMultiplierPerSector_Univ = 0;
    static inline float sectorSizeUpByLevel_Univ = 0;
    static inline float playerSizeUpByLevel_Univ = 0;
    static inline float playerShotDamageUpByLevel_Univ = 0;
    static inline float timeExtendByLevel_Univ = 0;
    static void SetStaticFields();

    /// The clock runs this many times slower on a boss map.
    static inline float bossTimerSlower = 1;
    static inline float leastBattleDuration_Univ = 0;
    static inline float coinBoxRate = 0;
    /// Sets the three above from the perks.
    static void ApplyTotalPerksToUniverse();
    static float GetPerkValue(PerkType perkType);

    /// The zone's difficulty. The first call in a zone re-seeds the generator.
    static ZoneDifficulty Difficulty_Msec();
    static void ResetDifficulty_Univ() { prevMetasectorIndex = -1; }
    static ZoneDifficulty PRNG_GetCurrentMetasectorDifficulty();
    /// The lowest and the highest.
    static IntVectorTwo GetDifficultyRange_Int_FromUnivRarity(int rarity);
    static int GetDifficultyAdjustByRarity();

    /// A sector's number, with each boss map up to it counted at its greater weight.
    static int GetSecNumAffectedByBoss(int sector);
    static int SecNumAffectedByBoss() { return GetSecNumAffectedByBoss(sectorIndex); }

    static double GetHpMultiplier();
    static float AntiSoulHpMultiplier(int zone);
    /// Also keeps the universe's highest.
    static double GetScoreMultiplier();
    static void InitScoreMultiplier();
    static float ScoreAdjuster(ZoneDifficulty difficulty);
    static double GetShotDamageMultiplier();
    static double GetExtraDamage();
    /// An ally's gun grows with the zones, up to its own limit.
    static double GetFriendWeaponShotDamageMultiplier(int upperLimMetasector);

    /// Goes to the first sector of the chosen zone, and takes the ship's levels from its power-ups and perks.
    static void UpdateBattlePowerParams();
    /// The bought levels of a power-up, plus those of its perk.
    static int PerkedLevel(POW_TYPE type);

    /// Powers that stop short of infinity.
    static double DoubleClampedPow(double base, double exponent);
    static float FloatClampedPow(double base, double exponent);

private:
    static inline int prevMetasectorIndex = -1;
    static inline ZoneDifficulty _difMsec = ZoneDifficulty::D0VeryEasy;
    static inline int prevSecIndexForScoreMultiplier = -1;
    static inline double _scoreMultiplier = 1;
};

} // namespace outgrow
