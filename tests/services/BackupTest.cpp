/*
 * Plays through the backup dialogue as a player would: settings, warning, question, answer and the
 * message that follows. The saved game on the simulated device is either left by an earlier backup
 * or planted by the test, and its play time against the running game's decides whether loading or
 * saving is offered. The payload tests skip the screens and pass a bundle straight through packing
 * and unpacking. The waits between presses matter, because each screen has to be there before its
 * control can be pressed.
 */
#include "economy/shop/ShopLedger.h"
#include "player/PlayerController.h"
#include "services/cloud/CloudData.h"
#include "services/cloud/CloudManager.h"
#include "story/DialogueManager.h"
#include "tests/support/GameTest.h"
#include "text/LanguageManager.h"

#include <fstream>

namespace outgrow {
namespace {

using CloudData::Bundle;
using Game = GameController;
using testing::HasSubstr;

class BackupTest : public GameTest {
protected:
    // The 0.00049 is a part of a millisecond, finer than the whole milliseconds a play time is
    // rounded to. Tests that compare the game with its own backup therefore meet the rounding.
    BackupTest() { Game::statTotalBattleTime = TimeSpan::FromSeconds(100.00049); }

    void PressBackup()
    {
        RunSeconds(1);
        Press("MainMenu/Settings");
        RunSeconds(2);
        Press("Backup");
        RunSeconds(1.5f);
    }

    /// Gets past the warning, and returns the question.
    std::string Ask()
    {
        PressBackup();
        Press("Caption/OK");
        RunSeconds(1.5f);
        return DialogueManager::Instance->Owner().Find("Message")->Require<Label>().Text();
    }

    /// Returns what the player is told.
    std::string Agree()
    {
        Press("Yes");
        RunSeconds(1.5f);
        return TakeMessage();
    }

    // Erases the caption after reading it, so a later check cannot pass on an old message.
    std::string TakeMessage()
    {
        const std::string message = Caption::Instance->Message();
        Caption::Instance->Erase(0);
        return message;
    }

    // One day of play exceeds the fixture's 100 seconds, which makes the game offer to load this
    // save. The payload is stored as it is, so it may be damaged.
    void StoreLongerGame(const std::string& payload)
    {
        saves.Commit({CloudManager::saveFileName, {}, TimeSpan::FromDays(1), "elsewhere"}, payload, [](bool) {});
        RunFrame();
    }

    static std::string Word(WORD_KEY key) { return LanguageManager::Get(key); }

    LocalSavedGames& saves = device.services.savedGames;
};

TEST_F(BackupTest, EveryRecordComesBackOnAnEmptyDevice)
{
    // The values differ from those of a new game where possible, so a record that is not restored
    // shows up. They also have to agree with each other, as unpacking refuses bad bundles: the
    // total time of 100 covers the universe's 50, and that covers the current battle's 25.
    Game::SetMyNameString("Ada");
    Game::AddNewMementoSeedToPlayerPrefs(77);
    Game::univProgress.isUnivCleared = false;
    Game::universeNumber_Univ = 4242;
    Game::Fund_Univ = 1.5e200;
    Game::highScore_Univ = 31;
    Game::myPow_Unv[POW_TYPE::Size].level = 9;
    Game::highestSectorIndex_Univ = 3;
    Game::goalMetasectorIndex_Univ = 9;
    Game::statTotalBattleTime = TimeSpan::FromSeconds(100);
    Game::totalbattleTime_Univ = TimeSpan::FromSeconds(50);
    Game::battleTime_currentMsec = TimeSpan::FromSeconds(25);
    Game::stats.tapFireCount = 12;
    Game::gameProgress.isRightUi = false;
    Game::univProgress.hitsReceived_Univ = 5;
    Game::receivedExternalSeed.seed = 8;
    Game::mapIndexTable.blPrnId.assign(Game::mapIndexTable.blPrnId.size(), 1);
    RareCoin::Add(123);
    RareCoin::Add(RareCoin::CURRENCY::Soul, 7, RareCoin::STAT::Achieved);
    PlayerController::data.areShipPurchased[3] = true;
    UpgradeItem::itemSaveData.levels.at(0) = 4;
    BattleItemManager::Instance->saveData.skillLevelData.at(0)[SkillLevelType::Duration] = 2;
    ShopLedger::saveData.renewalSaleCount_Univ = 2;
    DailyPlay::data.weeklyRecords[0].isAlreadyCleared = true;

    EXPECT_THAT(Ask(), HasSubstr(Word(WORD_KEY::dg_ask_cloud_NoSavedGame)));
    EXPECT_THAT(Agree(), HasSubstr(Word(WORD_KEY::_result_Success)));
    EXPECT_EQ(Game::gameProgress.cloudSaveNum, 1);
    Bundle backedUp;
    saves.Read({CloudManager::saveFileName}, [&](const auto& text) { backedUp = CloudData::Unpack(*text).value(); });
    RunFrame();
    // The restored bundle is expected to have this list empty. The mementos themselves are
    // compared separately at the end.
    backedUp.allMementoSeeds.clear();

    Game::ReserveDeletingAllData();
    Restart();
    // Leaves a few records of a new game behind before booting, with isRightUi opposite to the
    // backup, so that restoring has to replace them and not just fill gaps.
    Preferences::SetRecord(SaveKeys::STATS_KEY, Stats{.numberOfBattles = 1});
    Game::gameProgress.isRightUi = true;
    Game::SaveGameProgress();
    Boot();
    ASSERT_EQ(Game::foundMementosNum, 0);

    EXPECT_THAT(Ask(), HasSubstr(Word(WORD_KEY::dg_ask_cloud_askLoad)));
    EXPECT_EQ(Agree(), Word(WORD_KEY::dg_ask_cloud_Restart));
    // Once the records are replaced the running game must not go on and save over them, so the
    // menu cannot start a game and the app quits within two seconds.
    EXPECT_FALSE(ScreenSurvey::FindControl("MainMenu/Start"));
    EXPECT_TRUE(RunUntil([this] { return device.IsQuitting(); }, 2 * framesPerSecond));

    // Looked at before the first frame, in which the game begins to move the records on.
    Restart();
    Game::isWarmingUpApp = true;
    App().Launch("Scenes/Main");
    // No frame has run after the launch, so the carried data is loaded by hand before the bundle
    // is built.
    CarryOverSlots::LoadCarryingData();
    Bundle restored = Bundle::Build();
    // The idle fund has grown with the clock.
    restored.univProgress.idleEnemyData = backedUp.univProgress.idleEnemyData;
    const FieldList expected = codec::PartsOf(backedUp);
    // Compares the fields as JSON one by one, so a failure names the record that was lost.
    for (const Field& field : codec::PartsOf(restored))
        EXPECT_EQ(WriteJson(field.Write()), WriteJson(expected.Find(field.name)->Write())) << field.name;
    EXPECT_EQ(ToJson(restored.mementos), ToJson(backedUp.mementos));
    EXPECT_EQ(Game::Fund_Univ.Get(), 1.5e200);
}

TEST_F(BackupTest, AfterPlayingOnOnlyOverwritingIsOffered)
{
    Ask();
    Agree();
    // Sets the time a restored game would have, 100 seconds without the 0.00049. It must still
    // count as the same state as the backup, so there is nothing to ask.
    Game::statTotalBattleTime = CloudData::WholeMilliseconds(Game::statTotalBattleTime.TotalSeconds());
    PressBackup();
    EXPECT_EQ(TakeMessage(), Word(WORD_KEY::dg_ask_cloud_LatestBackup));
    EXPECT_FALSE(DialogueManager::isOpen);

    Game::statTotalBattleTime += TimeSpan::FromSeconds(1);
    EXPECT_THAT(Ask(), HasSubstr(Word(WORD_KEY::dg_ask_cloud_previousBackup)));
}

TEST_F(BackupTest, BeforeItsFirstBackupTheGameKnowsOfNoEarlierOne)
{
    // The stored save has 10 seconds against the game's 100, so saving is offered. As this game
    // has not backed up yet, the question speaks of no saved game although one exists.
    saves.Commit({CloudManager::saveFileName, {}, TimeSpan::FromSeconds(10), "elsewhere"},
                 CloudData::Pack(Bundle::Build()), [](bool) {});
    RunFrame();
    const std::string question = Ask();
    EXPECT_THAT(question, HasSubstr(Word(WORD_KEY::dg_ask_cloud_askSave)));
    EXPECT_THAT(question, HasSubstr(Word(WORD_KEY::dg_ask_cloud_NoSavedGame)));
}

TEST_F(BackupTest, BadPayloadsAreRefused)
{
    // Each entry spoils one value of a bundle that is otherwise good, so a refusal can be traced
    // to it. Add an entry here when a new field gets a limit.
    const std::function<void(Bundle&)> faults[] = {
        [](Bundle& b) { b.statLatestBattleDateUtcString.clear(); },
        [](Bundle& b) { b.bossInterval = 0; },
        [](Bundle& b) { b.goalMtIndex = 1000; },
        [](Bundle& b) { b.fund_Univ = -1; },
        [](Bundle& b) { b.statTotalBattleTime_sec = 1e300; },
        [](Bundle& b) { b.foundMementoNum = 5; },
        [](Bundle& b) { b.mementos.seeds[0].goalIndex = 99; },
        [](Bundle& b) { b.mapIndexTable.blPrnId = {-1}; },
        [](Bundle& b) { b.shipSaveData.currentShipIndex = 500; },
        [](Bundle& b) { b.gameProgress.languageIndex = 99; },
        [](Bundle& b) { b.stats.numberOfBattles = 0; },
        [](Bundle& b) { b.stats.tapFireCount = std::numeric_limits<int>::max(); },
        [](Bundle& b) { b.stats.achievedMementos_RarityIndex[2] = -1; },
        [](Bundle& b) { b.stats.fundYouEarned = -1; },
        [](Bundle& b) { b.totalPerks[PerkType::AddTimeLv] = -1; },
        [](Bundle& b) { b.rc.coinNum = -1; },
        [](Bundle& b) { b.sl.usedTotal = 1; },
        [](Bundle& b) { b.coinShopSaveData.renewalSaleCount_Univ = -1; },
        [](Bundle& b) { b.carryOverSaveData.data.push_back({Balance::MAX_MEMENTO_NUM, 0}); },
        [](Bundle& b) { b.dailyPlayData.prevRunType = static_cast<DailyRunType>(77); },
        [](Bundle& b) { b.gameProgress.latestShowAdDate_Utc_String.resize(CloudData::maxBundleSize, '0'); },
    };
    const Bundle sound = Bundle::Build();
    const std::string packed = CloudData::Pack(sound);
    // Without this check the refusals below would prove nothing, as a bundle that is bad from the
    // start would fail them all.
    EXPECT_TRUE(CloudData::Unpack(packed));
    for (const auto& spoil : faults) {
        Bundle bundle = sound;
        spoil(bundle);
        // The loop variable refers to the array element itself, so the difference of addresses is
        // the index of the fault.
        EXPECT_FALSE(CloudData::Unpack(CloudData::Pack(bundle))) << &spoil - faults;
    }
    // Valid compressed JSON that lacks the part with the mementos. The second text is cut to about
    // half, in a multiple of 4 characters (1003 becomes 500), so it still has the length of whole
    // Base64 groups and the loss must be noticed later.
    const std::string withoutMementos = Base64::Encode(Zlib::Deflate(ToJson(sound)));
    for (const std::string& text : {withoutMementos, packed.substr(0, packed.size() / 8 * 4), std::string("?")})
        EXPECT_FALSE(CloudData::Unpack(text));
}

TEST_F(BackupTest, ABackupWithControlCharactersInItsNamesIsTakenInWithoutThem)
{
    using namespace std::string_literals;
    Bundle bundle = Bundle::Build();
    bundle.userName = "Ann\n\u2029";
    // The s suffix keeps the text after the zero character, which would otherwise end the name at
    // "B". The escape takes exactly four digits, so the b behind 009B is a letter of the name.
    bundle.mementos.seeds[0].senderName = "B\0o\u009Bb"s;
    bundle.gameProgress.bookMark.receivedSeed.senderName = "\rCy";
    const auto unpacked = CloudData::Unpack(CloudData::Pack(bundle));
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(unpacked->userName, "Ann");
    EXPECT_EQ(unpacked->mementos.seeds[0].senderName, "Bob");
    EXPECT_EQ(unpacked->gameProgress.bookMark.receivedSeed.senderName, "Cy");
}

TEST_F(BackupTest, ADamagedBackupIsSetAsideUnderANameOfItsOwnAndBackingUpWorksAtOnce)
{
    Bundle bundle = Bundle::Build();
    bundle.userName = "Mallory";
    bundle.bossInterval = 0;
    const std::string file = saves.FileOf(CloudManager::saveFileName).string();
    // Expects one whole round: the question offers to save and mentions the damaged backup, saving
    // succeeds, and the old content lies under its own number. Reading the file back proves that
    // it was moved and not overwritten.
    const auto expectSetAside = [&](int number, const std::string& content) {
        const std::string question = Ask();
        EXPECT_THAT(question, HasSubstr(Word(WORD_KEY::dg_ask_cloud_askSave)));
        EXPECT_THAT(question, HasSubstr(Word(WORD_KEY::save_backupSetAside)));
        EXPECT_THAT(Agree(), HasSubstr(Word(WORD_KEY::_result_Success)));
        std::ifstream stream(file + ".damaged-" + std::to_string(number));
        EXPECT_THAT(std::string(std::istreambuf_iterator<char>(stream), {}), HasSubstr(content)) << number;
    };
    // Content that does not restore, behind a header that reads and claims more play.
    for (int number = 1; const std::string& payload : {CloudData::Pack(bundle), std::string("not a backup")}) {
        StoreLongerGame(payload);
        expectSetAside(number++, payload);
    }
    // Headers that do not make sense.
    for (int number = 3; const std::string ticks : {"-1", "9000000000000000000"}) {
        // Only the play time is wrong here, once negative and once absurdly long though it fits
        // into 64 bits. The payload behind it is sound, so the header alone must cause the
        // refusal.
        const std::string header =
            R"({"playedTicks":)" + ticks + R"(,"modifiedAt":"638712576000000000","description":"elsewhere"})";
        std::ofstream(file) << header << "\n" << CloudData::Pack(Bundle::Build());
        expectSetAside(number++, header);
    }
    // Nothing of the damaged bundles was taken over, not even the name, and each of the four
    // rounds counted as a backup.
    EXPECT_EQ(Game::myNameString, "");
    EXPECT_EQ(Game::gameProgress.cloudSaveNum, 4);
    EXPECT_FALSE(device.IsQuitting());
}

TEST_F(BackupTest, ABackupThatIsDamagedBeforeItLoadsIsSetAsideToo)
{
    StoreLongerGame(CloudData::Pack(Bundle::Build()));
    EXPECT_THAT(Ask(), HasSubstr(Word(WORD_KEY::dg_ask_cloud_askLoad)));
    const std::string file = saves.FileOf(CloudManager::saveFileName).string();
    std::ifstream stream(file);
    std::string header;
    std::getline(stream, header);
    // Keeps the header the player was asked about and spoils only the payload, so the damage comes
    // to light when the load is under way.
    std::ofstream(file) << header << "\nnot a backup";

    Press("Yes");
    RunSeconds(1.5f);
    // After the failed load the game asks by itself whether to save, so the question is read
    // directly and not through Ask, which would open the settings again.
    Press("Caption/OK");
    RunSeconds(1.5f);
    const std::string question = DialogueManager::Instance->Owner().Find("Message")->Require<Label>().Text();
    EXPECT_THAT(question, HasSubstr(Word(WORD_KEY::save_backupSetAside)));
    EXPECT_THAT(Agree(), HasSubstr(Word(WORD_KEY::_result_Success)));
    EXPECT_TRUE(std::filesystem::exists(file + ".damaged-1"));
    EXPECT_FALSE(device.IsQuitting());
}

TEST_F(BackupTest, AServiceThatFailsOrHangsIsReportedAndLetsGo)
{
    // Waits for the menu to be released, checks the message and then lets the line work, so that a
    // stalled answer arrives late. It leaves the service working, which the next Ask or
    // StoreLongerGame needs.
    const auto expectFailure = [this] {
        RunUntil([] { return !Game::shouldDisableMainMenu; });
        RunSeconds(1.5f);
        EXPECT_THAT(TakeMessage(), HasSubstr(Word(WORD_KEY::_result_Failure)));
        // An answer that comes after that is not acted on.
        saves.line.SetCondition(ServiceCondition::Working);
        RunFrames(5);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(ScreenSurvey::FindControl("MainMenu/Settings"));
    };
    // Breaks the service at two points, while looking for a backup and after the player agreed,
    // for saving and for loading.
    for (const bool isLoading : {false, true}) {
        if (isLoading)
            StoreLongerGame(CloudData::Pack(Bundle::Build()));
        for (const ServiceCondition condition : {ServiceCondition::Failing, ServiceCondition::Stalled}) {
            saves.line.SetCondition(condition);
            PressBackup();
            expectFailure();

            Ask();
            saves.line.SetCondition(condition);
            Press("Yes");
            RunFrames(2);
            expectFailure();
        }
    }
    // None of the failed rounds counts as a backup, not even when the answer came in after the
    // failure was reported.
    EXPECT_EQ(Game::gameProgress.cloudSaveNum, 0);
    EXPECT_FALSE(device.IsQuitting());

    device.isOnline = false;
    PressBackup();
    EXPECT_THAT(TakeMessage(), HasSubstr(Word(WORD_KEY::errr_noInternetConnection)));
}

} // namespace
} // namespace outgrow
