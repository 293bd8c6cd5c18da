/*
 * Moves the controller's static state to and from the preferences, one group of fields to a
 * function. `Save` chains the groups that a battle changes, while `Load` reads them back in an
 * order on which its later steps depend. Doubles are stored as text through `SetDouble` and
 * `GetDouble`. A damaged number, time or date is set aside and its key read again, and the default
 * is used once nothing more can be set aside. A full reset only leaves a mark here, on which
 * `DeleteAllDataIfReserved` later erases the storage.
 */
#include "game/controller/Saving.h"

#include "battle/waves/MapTable.h"
#include "economy/UnlockNew.h"
#include "game/GameCallbacks.h"
#include "game/GameController.h"

namespace outgrow {
namespace {

/// The progress bar divides by one less than the interval, and the ring has a slot for each sector of a zone.
constexpr int minBossInterval = 2;
constexpr int maxBossInterval = 1000;
/// Far beyond what any fund can buy, and far enough from overflow that perks can be added.
constexpr int maxPowerUpLevel = 1'000'000;

/// Longer than anyone plays: a saved time beyond it is damage, which would otherwise pay out rare coins for it.
constexpr double maxSavedSeconds = 100.0 * 365 * 24 * 60 * 60;

TimeSpan GetTime(std::string_view key)
{
    const double seconds = Saving::GetDouble(key);
    if (seconds >= 0 && seconds <= maxSavedSeconds)
        return TimeSpan::FromSeconds(seconds);
    // The key is read again only after `SetAside` returns true, so the recursion ends in a zero
    // time as soon as it returns false.
    return Preferences::SetAside(key) ? GetTime(key) : TimeSpan{};
}

/// Now, when the key is missing or its text is not a date.
DateTime GetDate(std::string_view key)
{
    const std::string text = Preferences::GetString(key);
    if (const std::optional<DateTime> date = DateTime::FromPackedText(text))
        return *date;
    // An empty text is a missing key and not damage, so there is nothing to set aside.
    if (!text.empty() && Preferences::SetAside(key))
        return GetDate(key);
    return DateTime::UtcNow();
}

bool IsSound(const PowerUP& power)
{
    // A NaN fails these tests too, as it compares false with everything. The level is left out
    // because `RepairPowerUps` mends it separately.
    return power.basePrice > 0 && power.baseExpo > 0 && power.priceBoost > 0 && power.neededLv >= 1;
}

} // namespace

void Saving::Save()
{
    Preferences::SetInt(UNIVERSE_NUMBER_KEY, universeNumber_Univ);
    SetDouble(HIGH_SCORE_KEY, highScore_Univ);
    // Writes the power-up levels along with the fund.
    SaveFund();
    Preferences::SetInt(HIGHEST_SECTOR_KEY, highestSectorIndex_Univ);
    SaveStats();
    Preferences::SetString(LATEST_BATTLE_DATE_KEY, statLatestBattleDateUTC.ToPackedText());
    SaveTotalPlayTime();
    SetDouble(UNIV_BATTLE_TIME_KEY, totalbattleTime_Univ.TotalSeconds());
    SaveBattleTime_currentMsec();
    SaveLockStatus();
    univProgress.Save();
}

void Saving::SaveFund()
{
    SetDouble(FUND_KEY, Fund_Univ);
    // A fund saved without the levels that it has bought would lose them at the next start.
    for (size_t i = 0; i < myPow_Unv.size(); ++i)
        Preferences::SetRecord(POWER_KEY[i], myPow_Unv[i]);
}

void Saving::SaveStats()
{
    Preferences::SetRecord(STATS_KEY, stats);
}

void Saving::SaveTotalPlayTime()
{
    SetDouble(TOTAL_PLAY_TIME_KEY, statTotalBattleTime.TotalSeconds());
}

void Saving::SaveBattleTime_currentMsec()
{
    SetDouble(ZONE_BATTLE_TIME_KEY, battleTime_currentMsec.TotalSeconds());
}

void Saving::SaveLockStatus()
{
    Preferences::SetRecord(LOCK_STATUS_LIST_KEY, lockStatusLists);
}

void Saving::SaveGameProgress()
{
    Preferences::SetRecord(GAME_PROGRESS_KEY, gameProgress);
}

void Saving::SaveOnGenerate()
{
    Preferences::SetInt(GOAL_KEY, goalMetasectorIndex_Univ);
    Preferences::SetInt(BOSS_INTERVAL_KEY, bossSectorInterval_Univ);
}

void Saving::SaveMapTableWhenGenUniv()
{
    Preferences::SetRecord(MAP_TABLE_KEY, mapIndexTable);
}

void Saving::SaveReceivedExternalSeed()
{
    Preferences::SetRecord(RECEIVED_EXTERNAL_SEED_KEY, receivedExternalSeed);
}

void Saving::SaveTotalPerks()
{
    Preferences::SetRecord(TOTAL_PERKS_KEY, totalPerks);
}

void Saving::SetDouble(std::string_view key, double value)
{
    // Text has room for the largest fund, 9.999e307, and `GetDouble` parses it back.
    Preferences::SetString(key, NumberFormat::RoundTrip(value));
}

double Saving::GetDouble(std::string_view key, double fallback)
{
    const std::string text = Preferences::GetString(key);
    if (text.empty())
        return fallback;
    // Infinity and NaN count as damage even where they parse: `std::max(NaN, 0.0)` in
    // `LoadUniverse` would return the NaN, and the fund would keep it.
    if (const auto value = NumberFormat::Parse(text); value && std::isfinite(*value))
        return *value;
    return Preferences::SetAside(key) ? GetDouble(key, fallback) : fallback;
}

void Saving::Load()
{
    // Goes through the setter, so a stored name is cleaned, and written back, at each launch.
    SetMyNameString(Preferences::GetString(USER_NAME_KEY));
    LoadUniverse();
    LoadPowerUps();
    LoadStats();
    LoadGameProgress();
    // Must come before `LoadUnivProgress`, which compares the latest memento with the universe
    // number read by `LoadUniverse`.
    GameController::LoadMementoSeeds();
    SetTotalPerks();
    LoadLockStatus();
    LoadUnivProgress();
}

void Saving::LoadUniverse()
{
    universeNumber_Univ = Preferences::GetInt(UNIVERSE_NUMBER_KEY);
    highScore_Univ = std::max(GetDouble(HIGH_SCORE_KEY), 0.0);
    Fund_Univ = std::max(GetDouble(FUND_KEY), 0.0);
    goalMetasectorIndex_Univ = Preferences::GetInt(GOAL_KEY, Balance::firstUniverseGoal);

    bossSectorInterval_Univ = Preferences::GetInt(BOSS_INTERVAL_KEY);
    highestSectorIndex_Univ = Preferences::GetInt(HIGHEST_SECTOR_KEY);
    // Must precede the next line, where `GetZoneIndex` divides by the interval: a stored 0 would
    // divide by zero.
    RepairSectors(bossSectorInterval_Univ, highestSectorIndex_Univ);
    // A launch begins a new losing streak at the highest zone. With an interval of 10 and a
    // highest sector of 21, (21 - 1) / 10 gives zone 2.
    startMetaSectorIndexPlayerSelected = currentTryingMetasectorIndex = HighestMetaSectorIndex_Univ();

    totalbattleTime_Univ = GetTime(UNIV_BATTLE_TIME_KEY);
    battleTime_currentMsec = GetTime(ZONE_BATTLE_TIME_KEY);

    const auto storedTable = Preferences::GetRecord<Legion>(MAP_TABLE_KEY);
    if (storedTable && MapTable::IsUsable(*storedTable))
        mapIndexTable = *storedTable;
    else
        MapTable::Generate();
    receivedExternalSeed = Preferences::GetRecord<MementoSeed>(RECEIVED_EXTERNAL_SEED_KEY).value_or(MementoSeed{});
    receivedExternalSeed.Repair();
}

void Saving::RepairSectors(int& bossInterval, int& highestSector)
{
    if (bossInterval < minBossInterval || bossInterval > maxBossInterval)
        bossInterval = Balance::DEFAULT_BOSS_INTERVAL;
    // The upper bound is the boss map of the last zone, and needs the interval repaired above. If
    // the last zone were 3 and the interval 10, it would be sector 40, and (40 - 1) / 10 is still
    // zone 3.
    highestSector = Clamp(highestSector, 0, (Balance::MAX_METASECTOR_INDEX + 1) * bossInterval);
}

void Saving::LoadPowerUps()
{
    for (size_t i = 0; i < myPow_Unv.size(); ++i)
        myPow_Unv[i] = Preferences::GetRecord<PowerUP>(POWER_KEY[i]).value_or(defaultPowerUps[i]);
    RepairPowerUps(myPow_Unv);
}

void Saving::RepairPowerUps(PerPowerUp<PowerUP>& powerUps)
{
    for (size_t i = 0; i < powerUps.size(); ++i) {
        // Taken before the record may be replaced, so that bought levels survive damaged prices: a
        // base price of 0 at level 12 gives the default power-up at level 12, and a level of -3
        // becomes 0.
        const int level = Clamp(powerUps[i].level, 0, maxPowerUpLevel);
        if (!IsSound(powerUps[i]))
            powerUps[i] = defaultPowerUps[i];
        powerUps[i].level = level;
    }
}

void Saving::LoadStats()
{
    const bool wereSaved = Preferences::Has(STATS_KEY);
    const std::optional<Stats> stored = Preferences::GetRecord<Stats>(STATS_KEY);
    stats = stored.value_or(Stats{});
    // Stats that were saved but cannot be read belong to someone who has played: without a battle to their name they
    // would be sent to the first launch's demo battle, which starts their power-ups afresh.
    if (wereSaved && !stored)
        stats.numberOfBattles = 1;
    statTotalBattleTime = GetTime(TOTAL_PLAY_TIME_KEY);
    statLatestBattleDateUTC = GetDate(LATEST_BATTLE_DATE_KEY);
}

void Saving::LoadLockStatus()
{
    lockStatusLists = Preferences::GetRecord<LockList>(LOCK_STATUS_LIST_KEY).value_or(LockList{});
    std::vector<bool>& isOpened = lockStatusLists.isOpened;
    // The list grows but never shrinks. Five stored flags and seven locks give seven flags, the
    // last two closed; nine stored flags stay nine, and the next save keeps them.
    isOpened.resize(std::max(isOpened.size(), locks.size()));
    for (size_t i = 0; i < locks.size(); ++i) {
        // The id is the lock's index in `isOpened`, so the order of `locks` is part of the stored
        // format.
        locks[i]->lockId = static_cast<int>(i);
        if (isOpened[i])
            locks[i]->OpenLock();
        else
            locks[i]->Lock();
    }
}

void Saving::LoadGameProgress()
{
    gameProgress = Preferences::GetRecord<GameProgress>(GAME_PROGRESS_KEY).value_or(GameProgress{});
    gameProgress.Repair();
    // Switched on at each load, whatever was saved.
    gameProgress.isDisplayingInternalTime = true;
    if (gameProgress.latestShowAdDate_Utc_String.empty()) {
        gameProgress.SetLatestShowAdDate();
        // Saved at once, so that the next launch finds this date instead of setting a later one.
        SaveGameProgress();
    }
}

void Saving::LoadUnivProgress()
{
    const auto stored = Preferences::GetRecord<UnivProgress>(UNIV_PROGRESS_KEY);
    univProgress = stored.value_or(UnivProgress{});
    univProgress.Repair();
    const MementoSeed* latest = GameController::LatestMementoSeed();
    // Worked out anew, overriding the stored flag: the universe is cleared if the latest memento
    // bears its number. Without readable progress or any memento it counts as not cleared.
    univProgress.isUnivCleared = stored && latest && latest->seed == universeNumber_Univ;
}

TotalPerks Saving::GetSavedTotalPerks()
{
    return Preferences::GetRecord<TotalPerks>(TOTAL_PERKS_KEY).value_or(TotalPerks{});
}

void Saving::AddAndSavePerk_To_totalPerks_From(std::span<const PerkData> perks)
{
    // Drops the perks of a daily run first, which would otherwise be saved as the player's own.
    SetTotalPerks();
    // Each call adds one to this perk, even when `perks` is empty.
    ++totalPerks[PerkType::PortalPower];
    for (const PerkData& perk : perks)
        totalPerks[perk.type] += perk.value;
    SaveTotalPerks();
}

void Saving::ResetGameProgressAndSavedData(bool isNewUniverse)
{
    goalMetasectorIndex_Univ = Balance::firstUniverseGoal;
    bossSectorInterval_Univ = Balance::DEFAULT_BOSS_INTERVAL;
    sectorIndex = highestSectorIndex_Univ = startMetaSectorIndexPlayerSelected = 0;
    highScore_Univ = 0;
    highScoreLabel->SetText("HI:♦0");
    myPow_Unv = defaultPowerUps;
    playerSizeLevel_InBattle = playerShotDamageLevel_InBattle = playerWeaponGradeLevel_InBattle = 0;
    for (SectorRing::Sector& sector : GameController::setUppdSctrs)
        sector.DestroySelf();
    Fund_Univ = startFund;
    GameController::ShowFundAtOnce();
    battleTime_currentMsec = {};

    if (!isNewUniverse) {
        // The values reset above are not saved on this path; the mark alone carries the deletion
        // over the quit.
        ReserveDeletingAllData();
        Device::Current().Quit();
        return;
    }

    totalbattleTime_Univ = {};
    stats.battles_Univ = stats.enemiesDestroyed_Univ = 0;
    stats.fundEarned_Univ = 0;
    univProgress = {};
    // Raises a shrunken ship to normal size, but leaves an enlarged one as it is: 0.5 becomes 1,
    // and 2 stays 2.
    playerScaleMagOnDraw = std::max(playerScaleMagOnDraw.Get(), 1.0f);
    realPlayerScaleMag = playerScaleMagOnDraw.Get();
    isBossMap = false;
    Save();
    // `Save` leaves out the goal and the boss interval, so without this call the old ones would
    // return at the next launch.
    SaveOnGenerate();
    GameCallbacks::ExecuteWhenExitUniverse();
}

void Saving::ReserveDeletingAllData()
{
    // Erasing is put off, so that whatever is still written before the quit is erased too.
    Preferences::SetInt(RESET_ALL_DATA_KEY, 1);
    Log::Warning("willDeleteAllData.");
}

void Saving::DeleteAllDataIfReserved()
{
    // Only the presence of the key counts, not its value. This has to run before `Load`, or the
    // old state would already be in memory and the next save would write it back.
    if (!Preferences::Has(RESET_ALL_DATA_KEY))
        return;
    Storage::EraseAll();
    Log::Warning("!Deleted all data!");
}

} // namespace outgrow
