#pragma once

#include "universe/portal/CarryOvers.h"

namespace outgrow {

/// The mementos whose levels are carried into each new universe. A perk sets how many there may be, and the slots keep
/// those of the longest universes. `GenerateUniverse` derives from this.
class CarryOverSlots {
public:
    using CarryOvers = outgrow::CarryOvers;

    /// One slot. The field names are the stored format.
    struct CarryingData {
        /// The memento's place in the saved list.
        int saveDataIndex = -1;
        int goalIndex = -1;

        FIELDS(saveDataIndex, goalIndex)

        bool IsBlank() const { return saveDataIndex < 0 || goalIndex < 0; }
    };

    struct SavingCarryOvers {
        std::vector<CarryingData> data;

        FIELDS(data)
    };

    static constexpr auto CARRY_DATA_KEY = "carryingDataKey";

    /// The slots that the perk allows.
    static int SlotCount();

    // Each of these re-seeds the shared generator.

    /// The levels that the zones before `zoneIndex` are worth.
    static CarryOvers GetCarryOverValueFromUniverseNumber(int univNum, int zoneIndex);
    static CarryOvers GetCurrentUniverseProgressCarryOvers();
    static CarryOvers GetHistoricalCarryOvers();
    static CarryOvers EarnedInPreviousUniverse(bool hasClearedPrevUniv);
    /// The slots' levels, or those that the common daily run gives to everyone.
    static CarryOvers StartingLevels();

    static void AddLatestMementoSeedToCarryingData();
    /// A record that is missing or partly blank is rebuilt from the latest mementos.
    static void LoadCarryingData();

    /// For backups.
    static const SavingCarryOvers& Bundle() { return carrying; }
    static void Receive(const SavingCarryOvers& record);

protected:
    static void CarryOverToNextUniverse();

private:
    static void InitializeCarryingData();
    static void SaveCarryingData() { Preferences::SetRecord(CARRY_DATA_KEY, carrying); }

    static inline SavingCarryOvers carrying;
};

} // namespace outgrow
