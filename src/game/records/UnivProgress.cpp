/*
 * Stores the record of the current universe as one value, and puts it in order after loading or
 * for a move to another universe.
 */
#include "game/records/UnivProgress.h"

#include "game/records/SaveKeys.h"

namespace outgrow {

void UnivProgress::Save() const
{
    Preferences::SetRecord(SaveKeys::UNIV_PROGRESS_KEY, *this);
}

// The fields named here are copied from the old record before it is overwritten; the others fall
// back to their defaults. A new field is therefore reset unless it is added to this list, in the
// order of declaration.
void UnivProgress::CleanForUnivTransfer()
{
    *this = {
        .isAchievedProgressCoin = isAchievedProgressCoin,
        .highestMetasecGhostPosX = highestMetasecGhostPosX,
        .isBossKillRewarded = isBossKillRewarded,
        .isBossAppearedOnce = isBossAppearedOnce,
        .isBossEventOccurred = isBossEventOccurred,
        .totalSoulEffect_Univ = totalSoulEffect_Univ,
        .isUnivCleared = isUnivCleared,
        .maxDps_Univ = maxDps_Univ,
        .dstRecord = dstRecord,
        .idleEnemyData = idleEnemyData,
    };
}

void UnivProgress::Repair()
{
    for (double* factor : {&sectorScaleMagAdjuster_Univ, &totalSoulEffect_Univ, &highestScoreMultiplier_Univ}) {
        // One is the neutral factor: it changes no product and can be divided by.
        if (*factor <= 0)
            *factor = 1;
    }
    // Both limits are valid indices, as ZoneFlags has MAX_METASECTOR_INDEX + 1 entries.
    for (int* zone : {&metasectorIndex_coinshopRenewalOccurredLasttime, &dstRecord.zoneIndex})
        *zone = Clamp(*zone, 0, Balance::MAX_METASECTOR_INDEX);
    dstRecord.progressPercent = Clamp(dstRecord.progressPercent, 0, 100);
    highestMetasecGhostPosX = Clamp(highestMetasecGhostPosX, -progressBarHalfLength, progressBarHalfLength);
}

} // namespace outgrow
