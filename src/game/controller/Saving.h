#pragma once

#include "game/controller/ControllerState.h"
#include "game/records/SaveKeys.h"

namespace outgrow {

/// Writes the controller's state to the preferences, and reads it back at launch.
class Saving : public ControllerState, public SaveKeys {
public:
    /// All that a battle changes. The game progress, the mementos and the universe's shape have saves of their own.
    static void Save();
    static void SaveFund();
    static void SaveStats();
    static void SaveTotalPlayTime();
    static void SaveBattleTime_currentMsec();
    static void SaveLockStatus();
    static void SaveGameProgress();
    static void SaveOnGenerate();
    static void SaveMapTableWhenGenUniv();
    static void SaveReceivedExternalSeed();
    static void SaveTotalPerks();

    /// A value that is missing or unreadable gives its default, and one that is out of range is repaired.
    static void Load();
    static void RepairSectors(int& bossInterval, int& highestSector);
    static void RepairPowerUps(PerPowerUp<PowerUP>& powerUps);

    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key, double fallback = 0);

    /// The player's own perks, which a daily run may have replaced in `totalPerks`.
    static TotalPerks GetSavedTotalPerks();
    static void SetTotalPerks() { totalPerks = GetSavedTotalPerks(); }
    static void AddAndSavePerk_To_totalPerks_From(std::span<const PerkData> perks);

    /// Clears the way for a new universe; without one, has all data deleted and quits.
    static void ResetGameProgressAndSavedData(bool isNewUniverse);
    static void ReserveDeletingAllData();
    static void DeleteAllDataIfReserved();

private:
    static void LoadUniverse();
    static void LoadPowerUps();
    static void LoadStats();
    static void LoadLockStatus();
    static void LoadGameProgress();
    static void LoadUnivProgress();
};

} // namespace outgrow
