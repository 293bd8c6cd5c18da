#include "game/controller/PlayerRecords.h"

#include "game/records/SaveKeys.h"

namespace outgrow {

void PlayerRecords::SetMyNameString(std::string_view name)
{
    myNameString = CleanName(name);
    Preferences::SetString(SaveKeys::USER_NAME_KEY, myNameString);
}

std::string PlayerRecords::CleanName(std::string_view name)
{
    // A newline would break the labels that a name is shown in, and a NUL would end their text.
    const std::string printable = Utf8::WithoutControls(Utf8::Repair(name));
    return std::string(Utf8::Left(printable, nameMaxLength));
}

REGISTER_PROBES(PlayerRecords::gameProgress, PlayerRecords::stats, PlayerRecords::lockStatusLists,
                PlayerRecords::totalPerks, PlayerRecords::dataForSave, PlayerRecords::foundMementosNum,
                PlayerRecords::myNameString);

} // namespace outgrow
