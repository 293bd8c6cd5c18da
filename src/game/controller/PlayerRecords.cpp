/*
 * Passes a new name through `CleanName` before keeping it, and lists the records for
 * `REGISTER_PROBES`.
 */
#include "game/controller/PlayerRecords.h"

#include "game/records/SaveKeys.h"

namespace outgrow {

void PlayerRecords::SetMyNameString(std::string_view name)
{
    myNameString = CleanName(name);
    // Saves the cleaned text, not the argument, so that memory and storage agree.
    Preferences::SetString(SaveKeys::USER_NAME_KEY, myNameString);
}

REGISTER_PROBES(PlayerRecords::gameProgress, PlayerRecords::stats, PlayerRecords::lockStatusLists,
                PlayerRecords::totalPerks, PlayerRecords::dataForSave, PlayerRecords::foundMementosNum,
                PlayerRecords::myNameString);

} // namespace outgrow
