#include "economy/MementoSeed.h"

#include "game/controller/PlayerRecords.h"

namespace outgrow {

void MementoSeed::Repair()
{
    senderName = Utf8::Repair(Utf8::Left(senderName, PlayerRecords::nameMaxLength));
    goalIndex = Clamp(goalIndex, -1, Balance::MAX_METASECTOR_INDEX);
}

} // namespace outgrow
