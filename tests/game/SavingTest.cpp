/*
 * Checks what the game makes of its stored values, whether they are absent, sound, unreadable or
 * out of range. A test writes raw values to the preferences or the string store, calls Load and
 * compares the controller's static fields. Those fields outlive Restart, so a test that saves
 * first has to overwrite them before it loads, or it would pass on leftovers. A value that cannot
 * be used gives way to a default, and some such values are kept in a table of their own.
 */
#include "engine/storage/SaveTable.h"
#include "engine/storage/Storage.h"
#include "game/GameController.h"
#include "tests/support/EngineTest.h"

namespace outgrow {
namespace {

using Game = GameController;

class SavingTest : public EngineTest {
protected:
    // Stores a list of the given length whose first entries hold the seeds 100, 101 and so on, and
    // a count that may contradict it. The filled part must not exceed the length, as the entries
    // are written without a check.
    static void StoreMementos(int count, int length, int filled)
    {
        MementoList list{std::vector<MementoSeed>(length)};
        for (int i = 0; i < filled; ++i)
            list.seeds[i] = {.seed = 100 + i, .goalIndex = 1};
        StringStore::Set("savedSeeds", ToJson(list));
        Preferences::SetInt("foundMementosNumber", count);
    }
};

TEST_F(SavingTest, AFirstLaunchGetsTheDefaultsAndWritesOnlyTheGameProgress)
{
    Game::Load();
    EXPECT_EQ(Game::Fund_Univ, 0);
    EXPECT_EQ(Game::goalMetasectorIndex_Univ, 1);
    EXPECT_EQ(Game::bossSectorInterval_Univ, 3);
    EXPECT_EQ(Game::myPow_Unv[POW_TYPE::WeaponG].GetPrice(), 125);
    // This holds only while the clock stands still between the load and the comparison.
    EXPECT_EQ(Game::statLatestBattleDateUTC, DateTime::UtcNow());
    EXPECT_EQ(Game::LatestMementoSeedIndex(), -1);
    // Compares the raw text, so the order of the fields and the single stock of the first weapon
    // are part of the check.
    EXPECT_THAT(Preferences::GetString("gameProgress?"),
                testing::StartsWith(R"({"reachedMetasectorIndex":0,"busterWeaponStocks":[1,0,0,0,0,0,0,0],)"));
    EXPECT_FALSE(Preferences::Has("univProgress"));
}

TEST_F(SavingTest, WhatWasSavedComesBackExactly)
{
    Game::universeNumber_Univ = 123'456'789;
    Game::Fund_Univ = 1e308;
    Game::highScore_Univ = 0.1;
    Game::bossSectorInterval_Univ = 4;
    Game::goalMetasectorIndex_Univ = 12;
    Game::highestSectorIndex_Univ = 9;
    Game::myPow_Unv[POW_TYPE::BPower] = {51, 1.25, 3, 17, 6};
    Game::stats.maxDPS = 1e200;
    Game::univProgress.isBossKillRewarded[34] = true;
    Game::totalbattleTime_Univ = TimeSpan::FromSeconds(61.5);
    Game::Save();
    Game::SaveOnGenerate();
    Restart();

    // Values that differ from the saved ones, so that a field which Load leaves alone is noticed.
    Game::universeNumber_Univ = Game::bossSectorInterval_Univ = Game::highestSectorIndex_Univ = 1;
    Game::Fund_Univ = Game::highScore_Univ = 0;
    Game::myPow_Unv = defaultPowerUps;
    Game::stats = {};
    Game::univProgress = {};
    Game::totalbattleTime_Univ = {};
    Game::Load();
    EXPECT_EQ(Game::universeNumber_Univ, 123'456'789);
    // The fund is the exception to an exact return: 1e308 comes back as 9.999e307.
    EXPECT_EQ(Game::Fund_Univ, 9.999e307);
    EXPECT_EQ(Game::highScore_Univ, 0.1);
    // Not saved by this test but worked out on loading: with a boss every 4 sectors, sector 9 lies
    // in the metasector with index 9 / 4 = 2.
    EXPECT_EQ(Game::startMetaSectorIndexPlayerSelected, 2);
    // The text covers all five fields at once.
    EXPECT_EQ(ToJson(Game::myPow_Unv[1]), R"({"basePrice":51,"baseExpo":1.25,"priceBoost":3,"level":17,"neededLv":6})");
    EXPECT_EQ(Game::stats.maxDPS, 1e200);
    EXPECT_TRUE(Game::univProgress.isBossKillRewarded[34]);
    EXPECT_EQ(Game::totalbattleTime_Univ.TotalSeconds(), 61.5);
}

TEST_F(SavingTest, AnUnreadableValueGivesItsDefaultAndTheOthersStillLoad)
{
    // The text is cut off in the middle of a JSON string, and it is no number or date either.
    for (const char* key : {"hash?", "POWER[0]", "allStats", "gameProgress?", "univProgress", "totalPerkskey",
                            "mapTableKey", "latestBattleDate", "totalPlaytime", "universeNumber"})
        Preferences::SetString(key, "{\"broken");
    StringStore::Set("savedSeeds", "[1,");
    Preferences::SetInt("foundMementosNumber", 3);
    // This reads as a floating-point number, but no time span can hold it.
    Preferences::SetString("totalBattleTime_Univ", "Infinity");
    Preferences::SetString("checksum?", "1.5E+20");

    Game::Load();
    // The one sound value among the broken ones, which shows that a failure does not stop the rest
    // from loading.
    EXPECT_EQ(Game::highScore_Univ, 1.5e20);
    EXPECT_EQ(Game::Fund_Univ, 0);
    EXPECT_EQ(Game::myPow_Unv[POW_TYPE::Size].neededLv, 23);
    EXPECT_EQ(Game::totalbattleTime_Univ, TimeSpan());
    // The stored count of 3 is worth nothing without a readable list.
    EXPECT_EQ(Game::foundMementosNum, 0);
    EXPECT_EQ(Game::stats.numberOfBattles, 1);
}

TEST_F(SavingTest, AnUnreadableDateAndAnImpossibleTimeAreSetAside)
{
    Preferences::SetString("latestBattleDate", "yesterday");
    // This and the next value are proper numbers, yet one is negative and the other is too long
    // for a time span.
    Preferences::SetString("totalPlaytime", "-30");
    Preferences::SetString("BattleTime_Msec", "1e40");
    Preferences::SetString("totalBattleTime_Univ", "12.5");

    Game::Load();
    EXPECT_EQ(Game::statLatestBattleDateUTC, DateTime::UtcNow());
    EXPECT_EQ(Game::statTotalBattleTime, TimeSpan());
    EXPECT_EQ(Game::battleTime_currentMsec, TimeSpan());
    EXPECT_EQ(Game::totalbattleTime_Univ.TotalSeconds(), 12.5);
    std::vector<std::string> setAside;
    // The key of a value set aside starts with its old name, and whatever follows the first space
    // is cut off for the comparison.
    for (const auto& [key, value] : Storage::Tables().setAside.All())
        setAside.push_back(key.substr(0, key.find(' ')));
    EXPECT_THAT(setAside, testing::UnorderedElementsAre("latestBattleDate", "totalPlaytime", "BattleTime_Msec"));
}

TEST_F(SavingTest, ValuesOutOfRangeAreRepaired)
{
    Preferences::SetInt("bossSectorInterval", 0);
    Preferences::SetInt("goalNumber", 50);
    // With the interval repaired to 3 this would be metasector 666,666,666, which is brought down
    // to 34.
    Preferences::SetInt("whereinUniv?", 2'000'000'000);
    // Only the needed level is wrong here. It gets the default of 19, while the level of 7 that
    // the player has reached is kept.
    Preferences::SetString("POWER[3]", R"({"basePrice":5,"baseExpo":2,"priceBoost":1,"level":7,"neededLv":0})");
    // The stocks are repaired one by one: the first weapon has at least 1, a negative stock
    // becomes 0 and the short list is filled up to 8. A field that the game does not know is
    // passed over.
    Preferences::SetString("gameProgress?", R"({"busterWeaponStocks":[0,4,-3],"languageIndex":99,"tutorial":77,
        "currentBusterWeaponIndex":-2,"isDisplayingInternalTime":false,"fromAnotherVersion":1})");
    Preferences::SetString("univProgress", R"({"isBossKillRewarded":[true],"sectorScaleMagAdjuster_Univ":0})");
    // The control character and both line breaks are dropped, and the 16 characters that remain
    // are cut to 11.
    Preferences::SetString("userName", "\u0085かなかな\nかなかなかなかな\u2028かなかな");
    Preferences::SetString("totalPlaytime", "1e40");

    Game::Load();
    EXPECT_EQ(Game::bossSectorInterval_Univ, 3);
    EXPECT_EQ(Game::goalMetasectorIndex_Univ, 34);
    EXPECT_EQ(Game::HighestMetaSectorIndex_Univ(), 34);
    EXPECT_EQ(Game::myPow_Unv[POW_TYPE::TimeExtend].neededLv, 19);
    EXPECT_EQ(Game::myPow_Unv[POW_TYPE::TimeExtend].level, 7);
    EXPECT_THAT(Game::gameProgress.busterWeaponStocks, testing::ElementsAre(1, 4, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(Game::gameProgress.languageIndex, 0);
    EXPECT_EQ(Game::gameProgress.tutorial, TutorialProgress::Finished);
    EXPECT_EQ(Game::gameProgress.currentBusterWeaponIndex, 0);
    EXPECT_TRUE(Game::gameProgress.isDisplayingInternalTime);
    EXPECT_TRUE(Game::univProgress.isBossKillRewarded[0]);
    EXPECT_EQ(Game::univProgress.sectorScaleMagAdjuster_Univ, 1);
    EXPECT_EQ(Game::myNameString, "かなかなかなかなかなか");
    EXPECT_EQ(Game::statTotalBattleTime, TimeSpan());
}

TEST_F(SavingTest, TheMementoCountIsTakenFromTheListAndOnlyAFullListMayHoldFewer)
{
    // Marks the case without a stored count. StoreMementos writes it like any other, and it is
    // deleted again before loading.
    constexpr int missing = INT_MIN;
    const struct {
        // The latest index is normally the count less one. A full list of 16,384 entries starts
        // again at its beginning, so a count of 16,385 stands, and its latest entry is at 16,384 %
        // 16,384 = 0.
        int count, length, filled, repairedCount, latestIndex;
    } cases[] = {{5, 32, 5, 5, 4},
                 {40, 32, 32, 32, 31},
                 {9, 2, 2, 2, 1},
                 {-4, 32, 0, 0, -1},
                 {0, 32, 3, 3, 2},
                 {missing, 32, 3, 3, 2},
                 {2, 2048, 1500, 1500, 1499},
                 {16'000, 16'384, 16'384, 16'384, 16'383},
                 {16'384, 16'384, 16'384, 16'384, 16'383},
                 {16'385, 16'384, 16'384, 16'385, 0}};
    for (const auto& stored : cases) {
        SCOPED_TRACE(stored.count);
        StoreMementos(stored.count, stored.length, stored.filled);
        if (stored.count == missing)
            Preferences::Delete("foundMementosNumber");
        // The table keeps growing over the cases, so it is measured before each load.
        const size_t setAside = Storage::Tables().setAside.All().size();
        Game::Load();
        EXPECT_EQ(Game::foundMementosNum, stored.repairedCount);
        EXPECT_EQ(Game::LatestMementoSeedIndex(), stored.latestIndex);
        EXPECT_GE(Game::dataForSave.seeds.size(), 32u);
        // A count that is too low is set aside when it is repaired. One that is too high, such as
        // 40 for 32 mementos, is lowered without that, and an absent one leaves nothing to keep.
        const bool wasWrong = stored.count != missing && stored.count < stored.repairedCount;
        EXPECT_EQ(Storage::Tables().setAside.All().size(), setAside + wasWrong);
    }
}

TEST_F(SavingTest, TheUniverseIsClearedExactlyWhenItGaveTheLatestMemento)
{
    StoreMementos(2, 32, 2);
    for (const auto& [universe, isCleared] : {std::pair(100, false), std::pair(101, true)}) {
        Preferences::SetInt("universeNumber", universe);
        // The stored flag is the opposite of the truth, so the test passes only if loading works
        // it out from the latest seed, 101.
        Preferences::SetRecord("univProgress", UnivProgress{.isUnivCleared = !isCleared});
        Game::Load();
        EXPECT_EQ(Game::IsUniverseCleared(), isCleared);
    }
}

TEST_F(SavingTest, AnOlderMementoListMovesToTheStringStoreWithoutCostingTheGameProgress)
{
    // The entry has no goal index, and loading has to supply one of at least 1.
    Preferences::SetString("savedSeeds", R"({"seeds":[{"seed":5}]})");
    Preferences::SetInt("foundMementosNumber", 1);
    Preferences::SetRecord("gameProgress?", GameProgress{.cloudSaveNum = 7});

    Game::Load();
    EXPECT_GE(Game::LatestMementoSeed()->goalIndex, 1);
    EXPECT_FALSE(Preferences::Has("savedSeeds"));
    EXPECT_EQ(FromJson<MementoList>(StringStore::Get("savedSeeds"))->seeds[0].seed, 5);
    const auto progress = Preferences::GetRecord<GameProgress>("gameProgress?");
    EXPECT_EQ(progress->cloudSaveNum, 7);
    EXPECT_EQ(progress->dataVersion, 2);
}

TEST_F(SavingTest, AResetLeavesNothingToFallBackOn)
{
    StoreMementos(1, 32, 1);
    Game::ReserveDeletingAllData();
    Restart();
    Game::DeleteAllDataIfReserved();
    End();

    // With the main file gone, the next start has only what it can fall back on, and the reset
    // must have emptied that too. The file is removed after End, when the game has finished with
    // it.
    std::filesystem::remove(device.DataFolder() / "save.db");
    Restart();
    EXPECT_FALSE(Preferences::Has("foundMementosNumber"));
    EXPECT_EQ(StringStore::Get("savedSeeds"), "");
}

} // namespace
} // namespace outgrow
