/*
 * Checks the end of a battle: the offer to continue, the count-up of the flight bonus, the title,
 * and when the outcome reaches the store. Tests set the game's static state, end the battle
 * through RunOutOfTime or BreakBattle, and let frames pass before they press buttons or read
 * scores. Those that loop play on until the battle state is None and launch a new battle for the
 * next round.
 */
#include "game/BattleResult.h"

#include "core/UtilityTool.h"
#include "economy/RareCoin.h"
#include "engine/input/InputFeed.h"
#include "game/BattleManager.h"
#include "game/ProgressIndicator.h"
#include "story/DialogueManager.h"
#include "tests/support/GameTest.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

using Game = GameController;

class BattleResultTest : public GameTest {
protected:
    BattleResultTest() { LaunchBattle(); }

    void RunOutOfTime()
    {
        // A large negative extension uses up whatever time the battle has left.
        Game::rawTime_ExternalExtender = -1000;
        RunSeconds(1);
    }

    static BattleResult& Result() { return *BattleResult::Instance; }
};

TEST_F(BattleResultTest, AContinueIsPaidForOnceAndRaisesThePrice)
{
    // Adding the difference sets the purse to exactly 20, whatever it held before. The continue
    // then costs 5 and leaves 15, and the next one would cost 6.
    RareCoin::Add(20 - RareCoin::Num(RareCoin::STAT::Current));
    RunOutOfTime();
    Press("PayCoins");
    RunFrames(3);
    EXPECT_EQ(RareCoin::Num(RareCoin::STAT::Current), 15);
    EXPECT_EQ(DialogueManager::Instance->GetContinuePrice(), 6);
    EXPECT_TRUE(Game::hasBattlePaused);
    EXPECT_FALSE(ScreenSurvey::FindControl("PauseScreen/Abort"));

    RunSeconds(1);
    Press("PauseScreen/Resume");
    RunSeconds(2);
    EXPECT_FALSE(Result().IsPlaying());
    RunOutOfTime();
    // After one continue, running out of time again leads straight to the result.
    EXPECT_TRUE(Result().isShowingResult);
}

TEST_F(BattleResultTest, AnEmptyPurseCannotContinueAndBackGivesUp)
{
    RareCoin::Add(-RareCoin::Num(RareCoin::STAT::Current));
    RunOutOfTime();
    ASSERT_TRUE(Result().continueStat.isAsking);
    EXPECT_FALSE(ScreenSurvey::FindControl("PayCoins"));
    PressKey(Key::Back);
    RunFrames(5);
    EXPECT_TRUE(Result().isShowingResult);
    // Giving up through the back key must also return time to its normal speed.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleResultTest, TheOfferWaitsWithoutAGaugeThatLooksStoppedPartWay)
{
    RunOutOfTime();
    ASSERT_TRUE(Result().continueStat.isAsking);
    RunSeconds(10);
    std::vector<std::string> gauges;
    // Collecting names instead of a count makes a failure tell which image is partly filled.
    Result().Owner().Find("Offer")->ForEachInChildren<Image>([&](const Image& image) {
        if (image.Fill() < 1)
            gauges.push_back(image.Owner().name);
    });
    EXPECT_THAT(gauges, testing::IsEmpty()) << "the offer waits for the player, and nothing on it runs down";
}

TEST_F(BattleResultTest, APromiseOutlastsARestartAndBarsTheOfferUntilItIsKept)
{
    RunOutOfTime();
    Result().PressContinue_Ad();
    RunFrames(3);
    Restart();
    // A newly made ContinueResult after the restart can know of the promise only if it was kept
    // outside the object. PayFee redeems it, and the offer is open again.
    EXPECT_FALSE(BattleResult::ContinueResult().CanAsk());
    BattleResult::ContinueResult::PayFee();
    EXPECT_TRUE(BattleResult::ContinueResult().CanAsk());
}

TEST_F(BattleResultTest, TheCountUpPaysForTheWayAndForNewBosses)
{
    Game::sectorIndex = Game::GetSubSec0SectorIndexFromMetaSecIndex(1);
    Game::BreakBattle(true);
    RunSeconds(6);
    EXPECT_TRUE(Result().HasDestoyedNewBossLastTime());

    // A percent of the second zone is worth 16, and its boss a hundred of those. The first zone adds 2 a percent.
    const double score = Game::currentScore;
    Result().PressConfirm();
    // The second confirmation must add nothing: another boss bonus of 1600 would break the upper
    // bound below.
    Result().PressConfirm();
    // The boss is worth 16 * 100 = 1600, and the whole first zone 100 * 2 = 200. The bounds leave
    // room for the few percent of the second zone.
    EXPECT_GT(Game::currentScore - score, 1600 + 60);
    EXPECT_LT(Game::currentScore - score, 1600 + 400);
    EXPECT_EQ(Game::univProgress.dstRecord.zoneIndex, 1);
}

/// The title names what the battle gained, and never calls a battle that gained nothing a win.
TEST_F(BattleResultTest, TheTitleNamesWhatTheBattleGained)
{
    struct Case {
        const char* battle;
        int endZone;
        DstRecord stored;
        double highScore;
        std::string title;
    };
    // Each row leaves at most one thing to celebrate. The score is always 1, so it beats a high
    // score of 0 but not 1e12, and a stored record of zone 1 is out of reach for a battle that
    // ends in zone 0.
    const Case cases[] = {
        {"short of the record and the high score",
         0,
         {1, 50},
         1e12,
         LanguageManager::Get(WORD_KEY::bResult_BattleOver)},
        {"into a zone beyond the record", 1, {0, 0}, 1e12, LanguageManager::Get(WORD_KEY::bResult_YouWin)},
        {"past the high score",
         0,
         {1, 50},
         0,
         LanguageManager::Get(WORD_KEY::bResult_HighScore) + " " + UtilityTool::fundString},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.battle);
        Game::univProgress.dstRecord = c.stored;
        Game::highScore_Univ = c.highScore;
        Game::currentScore = 1;
        Game::sectorIndex = Game::GetSubSec0SectorIndexFromMetaSecIndex(c.endZone);
        RunFrames(2);
        Game::BreakBattle(true);
        RunSeconds(1);
        ASSERT_TRUE(Result().isShowingResult);
        EXPECT_EQ(Scene::Find("BattleResult/Heading")->Require<Label>().Text(), c.title);
        Press("Result/Claim");
        // The battle has to be over completely before the next row can launch its own.
        PlayUntil([] { return Game::battleSubstate == BATTLE_SUBSTATE::None; });
        LaunchBattle();
    }
}

/// Every percent that the icon passes is paid once at any frame rate, in every zone that it crosses, including the
/// percents that it passes in the frame in which it starts a zone again at the bar's left end.
TEST_F(BattleResultTest, EveryFrameRatePaysTheWholeFlightBonus)
{
    struct Case {
        int framesPerSecond;
        int zonesCrossed;
    };
    for (const Case c : {Case{24, 1}, Case{60, 2}, Case{10, 2}}) {
        SCOPED_TRACE(testing::Message() << c.framesPerSecond << " frames a second across " << c.zonesCrossed);
        // Short of the record, so that no boss is paid.
        Game::univProgress.dstRecord = {9, 0};
        Game::currentScore = 1;
        // Read anew in each round, because the expected sum depends on the zone in which this
        // battle started.
        const int startZone = BattleManager::Instance->startedZoneIndex_Battle;
        // One sector past the start of the last zone makes the icon stop part way, so a partial
        // zone is paid as well.
        Game::sectorIndex = Game::GetSubSec0SectorIndexFromMetaSecIndex(startZone + c.zonesCrossed) + 1;
        RunFrames(2);
        Game::BreakBattle(true);
        const float frame = 1.0f / static_cast<float>(c.framesPerSecond);
        for (int count = 0; count < 10 * c.framesPerSecond; ++count) {
            // The device's clock and the frame's length advance together by the case's own step,
            // in place of the fixture's usual frame rate.
            device.clock = device.clock.AddSeconds(frame);
            App().RunFrame(frame);
        }
        ASSERT_TRUE(Result().isShowingResult);

        // A percent is worth 2 in the first zone and eight times more in each further one.
        const auto perPercent = [](int zone) { return 2 * std::pow(8.0, zone); };
        double expected = 0;
        for (int zone = startZone; zone < startZone + c.zonesCrossed; ++zone)
            expected += 100 * perPercent(zone);
        // A percent that has been started counts in full, hence the rounding up. Crossing two
        // zones from zone 0 gives 200 + 1600, plus 128 for each started percent of the third.
        expected +=
            perPercent(startZone + c.zonesCrossed) * CeilToInt(ProgressIndicator::metaSectorProgressValue_MSec * 100);
        const double score = Game::currentScore;
        Result().PressConfirm();
        // The smallest percent is worth 2, so a tolerance of 0.5 still catches a single one that
        // is missed or paid twice.
        EXPECT_NEAR(Game::currentScore - score, expected, 0.5);
        PlayUntil([] { return Game::battleSubstate == BATTLE_SUBSTATE::None; });
        LaunchBattle();
    }
}

TEST_F(BattleResultTest, ClaimingEarlyStopsTheCountUp)
{
    Game::sectorIndex = Game::GetSubSec0SectorIndexFromMetaSecIndex(1);
    Game::BreakBattle(true);
    RunFrames(20);
    Press("Result/Claim");
    // The count-up writes to this label as it runs, so the marker text survives only if claiming
    // has stopped it.
    Game::sectorLabel->SetText("untouched");
    RunSeconds(0.7f);
    EXPECT_EQ(Game::sectorLabel->Text(), "untouched");
    EXPECT_TRUE(Scene::Find("ProgressBar/Ghost")->Require<Image>().IsEnabled());
}

/// What the store holds after a frame, which is what a kill in the next frame would leave of the battle.
struct SavedBattle {
    int battles = 0;
    double fund = 0;
    int recordZone = 0;
    int battleCoins = 0;
    int rareCoins = 0;
    double playTime = 0;

    static SavedBattle Read()
    {
        // Values come from the store, not from the game's live fields. A record that has not been
        // written yet reads as a default one, so two reads can be compared at any time.
        const auto stats = Preferences::GetRecord<Stats>(SaveKeys::STATS_KEY).value_or(Stats{});
        const auto progress =
            Preferences::GetRecord<UnivProgress>(SaveKeys::UNIV_PROGRESS_KEY).value_or(UnivProgress{});
        const auto vault = Preferences::GetRecord<RareCoin::Vault>("RareCoin_KEY", Preferences::Form::Enciphered);
        return {stats.numberOfBattles,        Game::GetDouble(SaveKeys::FUND_KEY),
                progress.dstRecord.zoneIndex, stats.totalNumberOfBattleCoins,
                vault ? vault->coinNum : 0,   Game::GetDouble(SaveKeys::TOTAL_PLAY_TIME_KEY)};
    }
    // Comparing all members is what exposes a half-written battle, for instance a fund that is
    // saved before the play time.
    bool operator==(const SavedBattle&) const = default;
};

TEST_F(BattleResultTest, AKillAtAnyFrameOfTheEndKeepsTheWholeBattleOrNoneOfIt)
{
    Game::sectorIndex = Game::GetSubSec0SectorIndexFromMetaSecIndex(1);
    Game::currentScore = 500;
    Game::battleCoinNum = 30;
    RunFrames(1);
    const SavedBattle before = SavedBattle::Read();
    std::vector<SavedBattle> kills;
    Game::BreakBattle(true);
    // The loop runs for at least 240 frames, so the key press at frame 120 is reached, and then on
    // until the battle is over. The bound of 3000 stops a battle that never ends.
    for (int frame = 0; Game::battleSubstate != BATTLE_SUBSTATE::None || frame < 240; ++frame) {
        ASSERT_LT(frame, 3000);
        if (frame == 120) {
            InputFeed::KeyDown(Key::Back);
            InputFeed::KeyUp(Key::Back);
        }
        RunFrames(1);
        kills.push_back(SavedBattle::Read());
    }

    const SavedBattle after = kills.back();
    EXPECT_EQ(after.battles, before.battles + 1);
    EXPECT_GT(after.fund, before.fund + 500);
    EXPECT_EQ(after.recordZone, 1);
    EXPECT_GT(after.battleCoins, before.battleCoins);
    EXPECT_GT(after.playTime, before.playTime);
    // Each frame must show one of two states, the old or the final one. Any third state would mean
    // that the parts of the battle were saved in different frames.
    for (size_t frame = 0; frame < kills.size(); ++frame)
        EXPECT_TRUE(kills[frame] == before || kills[frame] == after) << "after frame " << frame;
}

TEST_F(BattleResultTest, AQuitDuringTheResultWaitsForItsPayment)
{
    Game::univProgress.isBossKillRewarded[0] = true;
    Game::gameProgress.isStoriesTold[static_cast<size_t>(MSEC::Home0)] = false;
    Game::BreakBattle(true);
    RunSeconds(1);
    ASSERT_TRUE(Result().isShowingResult);
    // The battle is already counted in memory while the result shows. The same number must be in
    // the store once the quit goes through.
    const int battles = Game::stats.numberOfBattles;
    device.Quit();
    // The quit is put off, not refused: it takes effect a few frames later, when the payment is
    // settled.
    EXPECT_FALSE(device.IsQuitting());
    EXPECT_TRUE(RunUntil([this] { return device.IsQuitting(); }, 10));
    EXPECT_EQ(Preferences::GetRecord<Stats>(SaveKeys::STATS_KEY)->numberOfBattles, battles);
    EXPECT_FALSE(Game::isBattleUnpaid);
    EXPECT_FALSE(Game::gameProgress.isStoriesTold[static_cast<size_t>(MSEC::Home0)]) << "a story is not lost";
}

TEST(DstRecordTest, OnlyAFartherPointIsARecord)
{
    constexpr DstRecord stored{3, 50};
    EXPECT_FALSE(stored.IsBetterThan(stored));
    // The extra parentheses are needed because the macro would split its argument at the comma
    // inside the braces.
    EXPECT_FALSE((DstRecord{2, 99}.IsBetterThan(stored)));
    EXPECT_TRUE((DstRecord{3, 51}.IsBetterThan(stored)));
    // The zone decides first, and the percentage counts only within the same zone, so 10 percent
    // of zone 5 beats 50 percent of zone 3.
    EXPECT_TRUE((DstRecord{5, 10}.IsBetterThan(stored)));
    // A point short of the record yields no bosses, and not the negative difference 2 - 3.
    EXPECT_EQ((DstRecord{2, 99}.BossNumFrom(stored)), 0);
}

} // namespace
} // namespace outgrow
