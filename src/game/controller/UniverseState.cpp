#include "game/controller/UniverseState.h"

namespace outgrow {

int UniverseState::SubSectorIndex()
{
    return sectorIndex <= bossSectorInterval_Univ ? sectorIndex : (sectorIndex - 1) % bossSectorInterval_Univ;
}

int UniverseState::GetSubSec0SectorIndexFromMetaSecIndex(int zone)
{
    return zone == 0 ? 0 : zone * bossSectorInterval_Univ + 1;
}

void UniverseState::SelectStartZone(int zone)
{
    startMetaSectorIndexPlayerSelected = Clamp(zone, 0, HighestMetaSectorIndex_Univ());
}

REGISTER_PROBES(UniverseState::universeNumber_Univ, UniverseState::goalMetasectorIndex_Univ,
                UniverseState::bossSectorInterval_Univ, UniverseState::mapIndexTable,
                UniverseState::receivedExternalSeed, UniverseState::sectorIndex, UniverseState::highestSectorIndex_Univ,
                UniverseState::startMetaSectorIndexPlayerSelected, UniverseState::univProgress,
                UniverseState::myPow_Unv, UniverseState::Fund_Univ, UniverseState::displayingFund,
                UniverseState::highScore_Univ);

} // namespace outgrow
