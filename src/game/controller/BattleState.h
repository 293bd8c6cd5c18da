#pragma once

#include "game/controller/UniverseState.h"

namespace outgrow {

/// The edges of the play field, in world units.
struct StageBoundary {
    float left, right, bottom, top;
};

/// The running battle: its clock and score, the ship's power in it, and the flags through which its actors speak to
/// the controller.
struct BattleState {
    static constexpr StageBoundary stageBoundary{-5.625f, 5.625f, -5, 15};
    static constexpr float scrollSpeed = 0.1f;
    /// Changes of scale take this many times longer on a boss map.
    static constexpr float cstBossMultiplier = 4;
    static constexpr float bossDeathWaitFT = 2;

    static inline bool canPauseBattle = false;
    static inline bool hasBattlePaused = false;
    static inline bool isPlayerControllable = false;
    static inline bool isBossMap = false;
    static inline bool isBossInDestruction = false;

    /// Raised when the sector's waves are spent.
    static inline bool isNewSectorRequested = false;
    static inline bool isGoingToSetSectorAtLateUpdate = false;
    static inline bool isAnySectorChangingScale = false;
    static inline int activatedSpawnerNumInThisSector = 0;
    static inline int workingEnemyNum = 0;

    /// Enemies raise this during a frame; `isTimerOn` is its value in the frame before.
    static inline bool isAnyEnemyVisibleInScreen = false;
    static inline bool isTimerOn = true;
    /// The same pair for the spawners.
    static inline bool isAnyEnemyWorkingInScreen = false;
    static inline bool isConfirmedAnyEnemyWorkingInScreen = true;
    /// Up to this battle time enemies count as working, although none has appeared yet.
    static inline float noEnemyAppearingLimitDate = 0;

    static inline float initBattleDuration = 0;
    /// Real seconds, without pauses.
    static inline float elapsedRealBattleTime = 0;
    static inline float elapsedrBattleTimeInCurrentMetasector = 0;
    /// Seconds to add to the clock, or to take from it, at its next step.
    static inline float rawTime_ExternalExtender = 0;
    /// Clock seconds to a second, in the current zone.
    static inline float timeFlowMultiplyer = 1;

    static inline Clamped<double, -UniverseState::PRICE_UPPER_LIMIT, UniverseState::PRICE_UPPER_LIMIT> currentScore =
        0.0;
    /// From the end of an ordinary battle until the frame in which all that it earned is paid and saved.
    static inline bool isBattleUnpaid = false;
    static inline int battleCoinNum = 0;
    /// The coins of the next coin box; 0 when none is due.
    static inline int scheduledBattleCoinNum = 0;
    static inline int coinsCombo = 0;
    /// Bosses beaten for the first time in this battle.
    static inline int winningStreak_Battle = 0;

    static inline int playerSizeLevel_InBattle = 0;
    static inline int playerShotDamageLevel_InBattle = 0;
    static inline int playerWeaponGradeLevel_InBattle = 0;
    /// Change it through `SetPlayerFireRateLevel`.
    static inline int playerFireRateLevel_InBattle = 0;
    static inline int playerFireRateLevelLowerLim = Balance::DEFAULT_MIN_BOLT;
    static inline int playerFireRateLevelUpperLim = Balance::DEFAULT_MAX_BOLT;
    static inline float additionalCriticalRate_InBattle = 0;
    static inline float tempCriticalDamageMultiplier_InBattle = 1;

    static constexpr float PLAYER_SCALE_MAG_ON_DRAW_LOW_LIM = 0.25f;
    static constexpr float PLAYER_SCALE_MAG_ON_DRAW_UPPER_LIM = 4;
    static constexpr float REAL_PLAYER_SCALE_MAG_LOW_LIM = 0.05f;
    static constexpr float REAL_PLAYER_SCALE_MAG_UPPER_LIM = 100;
    /// The ship's size against the sector's. Where the drawn size cannot follow it, the sector is scaled instead.
    static inline Clamped<float, REAL_PLAYER_SCALE_MAG_LOW_LIM, REAL_PLAYER_SCALE_MAG_UPPER_LIM> realPlayerScaleMag =
        1.0f;
    static inline Clamped<float, PLAYER_SCALE_MAG_ON_DRAW_LOW_LIM, PLAYER_SCALE_MAG_ON_DRAW_UPPER_LIM>
        playerScaleMagOnDraw = 1.0f;
    static inline float sectorScaleModifierByPlayer = 1;

    /// Keeps to the two limits.
    static void SetPlayerFireRateLevel(int level);
};

} // namespace outgrow
