#pragma once

#include "economy/IdleEnemyData.h"
#include "game/records/DstRecord.h"
#include "universe/Balance.h"

namespace outgrow {

/// The saved progress within the current universe. Its field names are the stored format.
struct UnivProgress {
    using ZoneFlags = std::array<bool, Balance::MAX_METASECTOR_INDEX + 1>;

    /// Half the length of the zone progress bar, on which the best point reached is kept as a position.
    static constexpr float progressBarHalfLength = 188;

    ZoneFlags isAchievedProgressCoin{};
    float highestMetasecGhostPosX = -progressBarHalfLength;
    ZoneFlags isBossKillRewarded{};
    ZoneFlags isBossAppearedOnce{};
    ZoneFlags isBossEventOccurred{};
    /// In real seconds; 0 until a battle has been fought here.
    float firstBattleDuration = 0;
    /// Battles in a row that did not raise the highest zone.
    int losingStreak_Msec = 0;
    int metasectorIndex_coinshopRenewalOccurredLasttime = 0;
    double sectorScaleMagAdjuster_Univ = 1;
    /// A factor on the player's shot damage.
    double totalSoulEffect_Univ = 1;
    int hitsReceived_Univ = 0;
    int spawnedEnemyNum_Univ = 0;
    int spawnedFundItemNum_Univ = 0;
    int collectedFundItemNum_Univ = 0;
    double highestScoreMultiplier_Univ = 1;
    int coinBoxAppeared = 0;
    int coinBoxDestroyed = 0;
    bool isUnivCleared = false;
    double maxDps_Univ = 0;
    DstRecord dstRecord;
    IdleEnemyData idleEnemyData;

    FIELDS(isAchievedProgressCoin, highestMetasecGhostPosX, isBossKillRewarded, isBossAppearedOnce, isBossEventOccurred,
           firstBattleDuration, losingStreak_Msec, metasectorIndex_coinshopRenewalOccurredLasttime,
           sectorScaleMagAdjuster_Univ, totalSoulEffect_Univ, hitsReceived_Univ, spawnedEnemyNum_Univ,
           spawnedFundItemNum_Univ, collectedFundItemNum_Univ, highestScoreMultiplier_Univ, coinBoxAppeared,
           coinBoxDestroyed, isUnivCleared, maxDps_Univ, dstRecord, idleEnemyData)

    void Save() const;
    /// Resets the counters that do not carry over to another universe.
    void CleanForUnivTransfer();
    /// Brings the values that serve as indices and divisors back into range, after loading.
    void Repair();
};

} // namespace outgrow
