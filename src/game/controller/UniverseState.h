#pragma once

#include "battle/Legion.h"
#include "economy/MementoSeed.h"
#include "economy/PowerUP.h"
#include "game/records/UnivProgress.h"

namespace outgrow {

/// The current universe, and the ship's place in it. A universe is a chain of zones (or meta-sectors), each a run of
/// sectors that ends in a boss map; zone 0 has one sector more than the others, the start.
struct UniverseState {
    using UnivProgress = outgrow::UnivProgress;
    using PowerUP = outgrow::PowerUP;
    using POW_TYPE = outgrow::POW_TYPE;
    using POW_DESC = outgrow::POW_DESC;

    static constexpr double PRICE_UPPER_LIMIT = 9.999e305;
    static constexpr double FUND_UPPER_LIMIT = 9.999e307;
    static constexpr double startFund = Balance::START_FUND;
    /// In every scaling formula a boss map weighs as much as this many ordinary sectors.
    static constexpr int bossSectorNumOfTimesEqToNormSector = Balance::BOSS_SECTOR_NUM_OF_TIMES;

    static inline int universeNumber_Univ = 0;
    static inline Clamped<int, Balance::GOAL_METASECTOR_LOWER_LIM_INDEX, Balance::MAX_METASECTOR_INDEX>
        goalMetasectorIndex_Univ = Balance::firstUniverseGoal;
    /// Sectors to a zone.
    static inline int bossSectorInterval_Univ = Balance::DEFAULT_BOSS_INTERVAL;
    static inline Legion mapIndexTable;
    /// Blank unless the universe was another player's gift.
    static inline MementoSeed receivedExternalSeed;

    static inline int sectorIndex = 0;
    static inline int highestSectorIndex_Univ = 0;
    /// The zone at which the next battle starts. Change it through `SelectStartZone`.
    static inline int startMetaSectorIndexPlayerSelected = 0;
    /// The highest zone when the current losing streak began.
    static inline int currentTryingMetasectorIndex = 0;

    static inline UnivProgress univProgress;
    static inline PerPowerUp<PowerUP> myPow_Unv = defaultPowerUps;
    static inline Clamped<double, -FUND_UPPER_LIMIT, FUND_UPPER_LIMIT> Fund_Univ = 0.0;
    /// What the fund label shows, on its way to the fund.
    static inline double displayingFund = 0;
    static inline double highScore_Univ = 0;
    /// Battle time until the universe was cleared.
    static inline TimeSpan totalbattleTime_Univ;
    /// Battle time since the highest zone rose or the coin centre was renewed.
    static inline TimeSpan battleTime_currentMsec;

    static bool IsUniverseCleared() { return univProgress.isUnivCleared; }
    /// The number of a `Rarity`.
    static int Rarity_Univ() { return goalMetasectorIndex_Univ / Balance::RARITY_BORDER; }

    static int GetZoneIndex(int areaIndex) { return std::max((areaIndex - 1) / bossSectorInterval_Univ, 0); }
    static int CurrentZoneIndex() { return std::min(GetZoneIndex(sectorIndex), Balance::MAX_METASECTOR_INDEX); }
    static int HighestMetaSectorIndex_Univ() { return GetZoneIndex(highestSectorIndex_Univ); }
    static bool IsGoalMetasector() { return CurrentZoneIndex() == goalMetasectorIndex_Univ; }
    /// The current sector's place in its zone, from 0.
    static int SubSectorIndex()
    {
        return sectorIndex <= bossSectorInterval_Univ ? sectorIndex : (sectorIndex - 1) % bossSectorInterval_Univ;
    }
    /// The first sector of a zone.
    static int GetSubSec0SectorIndexFromMetaSecIndex(int zone)
    {
        return zone == 0 ? 0 : zone * bossSectorInterval_Univ + 1;
    }
    /// Keeps to the zones that have been reached.
    static void SelectStartZone(int zone);
};

} // namespace outgrow
