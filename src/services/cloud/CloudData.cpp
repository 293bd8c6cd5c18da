/*
 * Turns the game's state into a text backup and back again. Build copies the live records into a
 * Bundle and repairs it, and Pack writes it as deflated JSON in Base64. Unpack reverses this and
 * refuses data that is damaged, incomplete or out of range, and Restore writes a bundle into the
 * live records and then saves. Repair serves both sides, mending what Build collects and acting on
 * a copy as Unpack's test of range, so a change to it also changes which backups are accepted.
 */
#include "services/cloud/CloudData.h"

#include "battle/waves/MapTable.h"
#include "core/UtilityTool.h"
#include "economy/shop/ShopLedger.h"
#include "game/GameController.h"
#include "player/PlayerController.h"

namespace outgrow::CloudData {
namespace {

using Game = GameController;

/// Generous for one memento's JSON.
constexpr size_t maxMementoSize = 400;
/// A thousand years.
constexpr double maxSeconds = 3.2e10;
/// Beyond any play, and far enough from overflowing to go on counting.
constexpr int maxCount = 1'000'000'000;

template <class Record>
std::string PackRecord(const Record& record)
{
    return Base64::Encode(Zlib::Deflate(ToJson(record)));
}

template <class Record>
std::optional<Record> UnpackRecord(std::string_view text, size_t maxSize)
{
    // Each stage runs only if the one before gave a value, so bad Base64, a bad stream and bad
    // JSON all end as an empty result. The size limit applies to the inflated JSON, not to the
    // text that comes in.
    const std::optional<std::string> stream = Base64::Decode(text);
    const std::optional<std::string> json = stream ? Zlib::Inflate(*stream, maxSize) : std::nullopt;
    return json ? FromJson<Record>(*json) : std::nullopt;
}

/// For a record in which every number is a sum that starts at zero.
void RepairTallies(const FieldList& fields)
{
    for (const Field& field : fields) {
        // The address of the type's descriptor tells which type the untyped value pointer has, so
        // each cast is valid only under its own test. Any type other than int and double is taken
        // for a nested record and walked through its parts.
        if (field.type == &FieldTypeOf<int>()) {
            int& count = *static_cast<int*>(field.value);
            count = Clamp(count, 0, maxCount);
        } else if (field.type == &FieldTypeOf<double>()) {
            // Amounts have a floor of zero but no ceiling, unlike the counts.
            double& amount = *static_cast<double*>(field.value);
            amount = std::max(amount, 0.0);
        } else {
            RepairTallies(field.Parts());
        }
    }
}

void RepairVault(RareCoin::Vault& vault, RareCoin::CURRENCY currency)
{
    // The currency follows from the vault's place in the bundle, whatever the data says. In
    // IsInRange a vault with the other currency therefore differs from its repaired copy and is
    // refused.
    vault.currencyType = currency;
    for (int* count : {&vault.coinNum, &vault.incomeTotal, &vault.purchasedTotal, &vault.achievedNum,
                       &vault.rareCoin_timerStock, &vault.bonusIncome, &vault.dropped, &vault.doubledDrop})
        *count = std::max(*count, 0);
    // Spending is counted downwards, so the range is mirrored: -30 stays, and 30 becomes 0.
    for (int* spent : {&vault.usedTotal, &vault.usedToBuyAd})
        *spent = std::min(*spent, 0);
    vault.prevStockAddingTime_Second = Clamp(vault.prevStockAddingTime_Second, 0.0, maxSeconds);
}

void RepairCarryOvers(std::vector<CarryOverSlots::CarryingData>& slots)
{
    // Taking the smaller size means the list is only ever shortened; three slots stay three.
    slots.resize(std::min(slots.size(), size_t{Balance::MAX_MEMENTO_NUM}));
    for (CarryOverSlots::CarryingData& slot : slots) {
        // Besides the real indexes, -1 is a valid value here and in goalIndex.
        slot.saveDataIndex = Clamp(slot.saveDataIndex, -1, Balance::MAX_MEMENTO_NUM - 1);
        slot.goalIndex = Clamp(slot.goalIndex, -1, Balance::MAX_METASECTOR_INDEX);
    }
}

/// The daily record's own repair goes by the clock, so it cannot serve to judge a backup.
bool HasOnlyKnownStates(const DailyRecord& record)
{
    // A value counts as known when NameOf finds a name for it, and a single unnamed one makes the
    // whole answer false.
    const auto areKnown = [](auto... values) { return (!NameOf(values).empty() && ...); };
    const auto isWeekKnown = [&](const RunRecord& week) {
        return areKnown(week.runType) && std::ranges::all_of(week.days, areKnown, &RunRecord::Day::state);
    };
    return areKnown(record.state, record.currentRun.type, record.prevRunType, record.confirmingRunType) &&
           std::ranges::all_of(record.weeklyRecords, isWeekKnown);
}

/// Earlier versions kept control characters in names. Such a backup is taken in without them rather than refused.
void RemoveControlsFromNames(Bundle& bundle)
{
    // Pointers let one loop clean the names in place. They stay valid because the list of seeds is
    // not resized in between. A further name in the bundle has to be added here as well.
    std::vector<std::string*> names{&bundle.userName, &bundle.receivedSeed.senderName,
                                    &bundle.gameProgress.bookMark.receivedSeed.senderName};
    for (MementoSeed& memento : bundle.mementos.seeds)
        names.push_back(&memento.senderName);
    for (std::string* name : names)
        *name = Utf8::WithoutControls(*name);
}

bool IsInRange(const Bundle& bundle)
{
    // The bundle passes only if repairing a copy changes nothing. A fund of -5 becomes 0 in the
    // copy, so the texts differ and the backup is refused, not quietly mended.
    Bundle repaired = bundle;
    repaired.Repair();
    // The mementos are compared on their own because a backup carries them in the packed text
    // allMementoSeeds, which Repair does not touch.
    return ToJson(repaired) == ToJson(bundle) && ToJson(repaired.mementos) == ToJson(bundle.mementos) &&
           HasOnlyKnownStates(bundle.dailyPlayData);
}

/// It has what no repair could make up. A game without a battle is a first launch, and erases itself.
bool IsComplete(const Bundle& bundle)
{
    return DateTime::FromPackedText(bundle.statLatestBattleDateUtcString) && bundle.stats.numberOfBattles > 0 &&
           MapTable::IsUsable(bundle.mapIndexTable);
}

void SaveRestoredRecords()
{
    // These calls write out the live records, so Restore must have filled them first.
    Game::SaveTotalPerks();
    Game::Save();
    Game::SaveOnGenerate();
    Game::SaveGameProgress();
    Game::SaveReceivedExternalSeed();
    Game::SaveMapTableWhenGenUniv();
    BattleItemManager::Instance->Save();
    ShopLedger::Save();
    PlayerController::Save();
    UpgradeItem::Save();
    Game::SaveMementoSeeds();
}

} // namespace

Bundle Bundle::Build()
{
    // Designated initialisers have to follow the order in which Bundle declares its members. The
    // packed allMementoSeeds stays empty until Pack fills it.
    Bundle bundle{
        .userName = Game::myNameString,
        .totalPerks = Game::totalPerks,
        .foundMementoNum = Game::foundMementosNum,
        .univNumber = Game::universeNumber_Univ,
        .myPows = Game::myPow_Unv,
        .highestSectorIndex_Univ = Game::highestSectorIndex_Univ,
        .statLatestBattleDateUtcString = UtilityTool::UtcDateToString(Game::statLatestBattleDateUTC),
        .stats = Game::stats,
        .goalMtIndex = Game::goalMetasectorIndex_Univ,
        .bossInterval = Game::bossSectorInterval_Univ,
        .gameProgress = Game::gameProgress,
        .univProgress = Game::univProgress,
        .lockstatusLists = Game::lockStatusLists,
        .mapIndexTable = Game::mapIndexTable,
        .highscore_Univ = Game::highScore_Univ,
        .fund_Univ = Game::Fund_Univ,
        .statTotalBattleTime_sec = Game::statTotalBattleTime.TotalSeconds(),
        .totalbattleTime_Univ_sec = Game::totalbattleTime_Univ.TotalSeconds(),
        .battleTime_currentMsec_sec = Game::battleTime_currentMsec.TotalSeconds(),
        .receivedSeed = Game::receivedExternalSeed,
        .battleItemSaveData = BattleItemManager::Instance->saveData,
        .coinShopSaveData = ShopLedger::saveData,
        .rc = RareCoin::Bundle(0),
        .sl = RareCoin::Bundle(1),
        .carryOverSaveData = CarryOverSlots::Bundle(),
        .shipSaveData = PlayerController::data,
        .itemUpgradeSaveData = UpgradeItem::itemSaveData,
        .dailyPlayData = DailyPlay::data,
        .allMementoSeeds = {},
        .mementos = Game::dataForSave,
    };
    // Whatever play has left in the records, the game must never refuse a backup of its own.
    bundle.Repair();
    return bundle;
}

void Bundle::Restore() const
{
    Game::SetMyNameString(userName);
    Game::totalPerks = totalPerks;
    Game::foundMementosNum = foundMementoNum;
    Game::universeNumber_Univ = univNumber;
    Game::myPow_Unv = myPows;
    Game::highestSectorIndex_Univ = highestSectorIndex_Univ;
    Game::statLatestBattleDateUTC = UtilityTool::DateStringToUtcDate(statLatestBattleDateUtcString);
    Game::stats = stats;
    Game::goalMetasectorIndex_Univ = goalMtIndex;
    Game::bossSectorInterval_Univ = bossInterval;
    Game::gameProgress = gameProgress;
    Game::univProgress = univProgress;
    Game::lockStatusLists = lockstatusLists;
    // A backup with fewer entries than the game has locks is lengthened with value-initialised
    // ones: 10 entries for 12 locks become 12. A longer list keeps its length.
    Game::lockStatusLists.isOpened.resize(std::max(lockstatusLists.isOpened.size(), Game::locks.size()));
    Game::mapIndexTable = mapIndexTable;
    Game::highScore_Univ = highscore_Univ;
    Game::Fund_Univ = fund_Univ;
    Game::statTotalBattleTime = WholeMilliseconds(statTotalBattleTime_sec);
    Game::totalbattleTime_Univ = WholeMilliseconds(totalbattleTime_Univ_sec);
    Game::battleTime_currentMsec = WholeMilliseconds(battleTime_currentMsec_sec);
    Game::receivedExternalSeed = receivedSeed;
    Game::dataForSave = mementos;
    BattleItemManager::Instance->saveData = battleItemSaveData;
    ShopLedger::saveData = coinShopSaveData;
    PlayerController::data = shipSaveData;
    UpgradeItem::itemSaveData = itemUpgradeSaveData;

    // These three stores take their share through Receive and have no call of their own in
    // SaveRestoredRecords. The indexes 0 and 1 must match those that Build passes to
    // RareCoin::Bundle.
    DailyPlay::Receive(dailyPlayData);
    RareCoin::Receive(0, rc);
    RareCoin::Receive(1, sl);
    CarryOverSlots::Receive(carryOverSaveData);
    SaveRestoredRecords();
}

// Must give the same result when run again on its own output, or IsInRange would refuse what Build
// has made. The map table, the latest battle's date and the daily record are not mended here;
// IsComplete and HasOnlyKnownStates judge them instead.
void Bundle::Repair()
{
    userName = Game::CleanName(userName);
    goalMtIndex = Clamp(goalMtIndex, Balance::GOAL_METASECTOR_LOWER_LIM_INDEX, Balance::MAX_METASECTOR_INDEX);
    Saving::RepairSectors(bossInterval, highestSectorIndex_Univ);
    Saving::RepairPowerUps(myPows);
    MementoStore::RepairMementoList(mementos, foundMementoNum);
    for (double* amount : {&highscore_Univ, &fund_Univ})
        *amount = Clamp(*amount, 0.0, Game::FUND_UPPER_LIMIT);
    for (double* seconds : {&statTotalBattleTime_sec, &totalbattleTime_Univ_sec, &battleTime_currentMsec_sec})
        *seconds = Clamp(*seconds, 0.0, maxSeconds);
    RepairTallies(codec::PartsOf(stats));
    RepairTallies(codec::PartsOf(totalPerks));
    RepairVault(rc, RareCoin::CURRENCY::RareCoin);
    RepairVault(sl, RareCoin::CURRENCY::Soul);
    RepairCarryOvers(carryOverSaveData.data);
    coinShopSaveData.renewalSaleCount_Univ = std::max(coinShopSaveData.renewalSaleCount_Univ, 0);

    gameProgress.Repair();
    univProgress.Repair();
    receivedSeed.Repair();
    battleItemSaveData.Repair();
    shipSaveData.Repair();
    itemUpgradeSaveData.Repair();
}

std::string Pack(Bundle bundle)
{
    // The bundle is taken by value, so filling this field leaves the caller's copy alone. It has
    // to be filled before the outer record is packed, as the mementos travel inside it as text.
    bundle.allMementoSeeds = PackRecord(bundle.mementos);
    return PackRecord(bundle);
}

std::optional<Bundle> Unpack(std::string_view text)
{
    std::optional<Bundle> bundle = UnpackRecord<Bundle>(text, maxBundleSize);
    if (!bundle || !IsComplete(*bundle))
        return {};
    // The limit grows with the number of mementos allowed: 50 of them would give 400 * 50 = 20000
    // bytes.
    auto mementos = UnpackRecord<MementoList>(bundle->allMementoSeeds, maxMementoSize * Balance::MAX_MEMENTO_NUM);
    if (!mementos)
        return {};
    bundle->mementos = std::move(*mementos);
    // Must come before IsInRange, where a name cleaned by Repair would count as a difference and
    // have the backup refused.
    RemoveControlsFromNames(*bundle);
    return IsInRange(*bundle) ? bundle : std::nullopt;
}

TimeSpan WholeMilliseconds(double seconds)
{
    // Clamping before the cast keeps the result at 3.2e13 milliseconds at most, well within
    // int64_t. Rounding turns 1.2346 seconds into 1235 milliseconds, where the cast alone would
    // cut it to 1234.
    const auto milliseconds = static_cast<int64_t>(std::round(Clamp(seconds, 0.0, maxSeconds) * 1000));
    return TimeSpan::FromTicks(milliseconds * TimeSpan::ticksPerMillisecond);
}

} // namespace outgrow::CloudData
