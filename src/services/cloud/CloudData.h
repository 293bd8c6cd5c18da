#pragma once

#include "battle/BattleItemManager.h"
#include "economy/RareCoin.h"
#include "economy/UpgradeItem.h"
#include "economy/shop/ShopRecord.h"
#include "game/controller/ControllerState.h"
#include "player/ShipRecord.h"
#include "results/DailyPlay.h"
#include "universe/portal/CarryOverSlots.h"

/// The player's whole progress as one text, for backups. What belongs to a device stays out of it: volumes, graphics,
/// timed stocks, chests and unsent scores.
namespace outgrow::CloudData {

/// Every record that is backed up. The field names are the stored format.
struct Bundle {
    std::string userName;
    TotalPerks totalPerks;
    int foundMementoNum = 0;
    int univNumber = 0;
    PerPowerUp<PowerUP> myPows{};
    int highestSectorIndex_Univ = 0;
    std::string statLatestBattleDateUtcString;
    Stats stats;
    int goalMtIndex = 0;
    int bossInterval = 0;
    GameProgress gameProgress;
    UnivProgress univProgress;
    LockList lockstatusLists;
    Legion mapIndexTable;
    double highscore_Univ = 0;
    double fund_Univ = 0;
    double statTotalBattleTime_sec = 0;
    double totalbattleTime_Univ_sec = 0;
    double battleTime_currentMsec_sec = 0;
    MementoSeed receivedSeed;
    BattleItemManager::SaveData battleItemSaveData;
    ShopRecord coinShopSaveData;
    RareCoin::Vault rc;
    RareCoin::Vault sl;
    CarryOverSlots::SavingCarryOvers carryOverSaveData;
    ShipRecord shipSaveData;
    UpgradeItem::ItemLevelSaveData itemUpgradeSaveData;
    DailyPlay::SaveData dailyPlayData;
    /// `mementos`, packed on their own.
    std::string allMementoSeeds;

    FIELDS(userName, totalPerks, foundMementoNum, univNumber, myPows, highestSectorIndex_Univ,
           statLatestBattleDateUtcString, stats, goalMtIndex, bossInterval, gameProgress, univProgress, lockstatusLists,
           mapIndexTable, highscore_Univ, fund_Univ, statTotalBattleTime_sec, totalbattleTime_Univ_sec,
           battleTime_currentMsec_sec, receivedSeed, battleItemSaveData, coinShopSaveData, rc, sl, carryOverSaveData,
           shipSaveData, itemUpgradeSaveData, dailyPlayData, allMementoSeeds)

    MementoList mementos;

    /// From the running game.
    static Bundle Build();
    /// Replaces every record, in the running game and in the save. The screens do not follow: quit soon after.
    void Restore() const;
    /// Brings every value into range, as loading a save does.
    void Repair();
};

/// The most that a packed bundle may inflate to.
constexpr size_t maxBundleSize = size_t(8) << 20;

std::string Pack(Bundle bundle);
/// None for a text that inflates too far, does not parse, or holds a value out of range.
std::optional<Bundle> Unpack(std::string_view text);

/// A restore keeps times to the millisecond, so they are compared that way too.
TimeSpan WholeMilliseconds(double seconds);

} // namespace outgrow::CloudData
