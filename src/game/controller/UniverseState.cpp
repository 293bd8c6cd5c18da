/*
 * Keeps the chosen start zone within the zones reached so far, and lists the universe's fields for
 * `REGISTER_PROBES`.
 */
#include "game/controller/UniverseState.h"

namespace outgrow {

void UniverseState::SelectStartZone(int zone)
{
    // With a highest sector of 21 and an interval of 10, zone 2 is the limit: 5 becomes 2, and -1
    // becomes 0.
    startMetaSectorIndexPlayerSelected = Clamp(zone, 0, HighestMetaSectorIndex_Univ());
}

REGISTER_PROBES(UniverseState::universeNumber_Univ, UniverseState::goalMetasectorIndex_Univ,
                UniverseState::bossSectorInterval_Univ, UniverseState::mapIndexTable,
                UniverseState::receivedExternalSeed, UniverseState::sectorIndex, UniverseState::highestSectorIndex_Univ,
                UniverseState::startMetaSectorIndexPlayerSelected, UniverseState::univProgress,
                UniverseState::myPow_Unv, UniverseState::Fund_Univ, UniverseState::displayingFund,
                UniverseState::highScore_Univ);

} // namespace outgrow
