/*
 * Cleans the sender's name and clamps the goal index, leaving every other field as it came.
 */
#include "economy/MementoSeed.h"

#include "game/controller/PlayerRecords.h"

namespace outgrow {

void MementoSeed::Repair()
{
    senderName = PlayerRecords::CleanName(senderName);
    goalIndex = Clamp(goalIndex, -1, Balance::MAX_METASECTOR_INDEX);
}

} // namespace outgrow
