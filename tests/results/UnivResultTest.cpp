/*
 * Checks how a finished universe is graded, paid and shown. The plain tests cover medal thresholds
 * and the drawing of challenges without a booted game. The fixture then sets up one universe
 * through the game's shared static state, opens the result screen and follows the souls from the
 * sum on display to the balance and the memento. The info board and the clear time ranking are
 * read as parsed text, without their markup.
 */
#include "results/UnivResult.h"

#include "economy/RareCoin.h"
#include "results/ClearTimeRanking.h"
#include "results/InfoBoard.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

using Game = GameController;
using testing::HasSubstr;
using enum Challenge;

TEST(Challenges, MedalsChangeAtTheirThresholds)
{
    // Each row lists values around the steps where the medal count changes. Fewer battles, minutes
    // and hits are better, so 1 battle per zone earns 8 and 1.1 only 7, while the rates grow the
    // other way. A negative count of battles earns nothing, and progress and destruction end at 4
    // medals instead of 8.
    const std::map<Challenge, std::vector<std::pair<float, int>>> cases{
        {BattlePerZone, {{-1, 0}, {1, 8}, {1.1f, 7}, {2, 5}, {30, 1}}},
        {TimePerZone, {{1, 8}, {1.5f, 7}, {2, 7}, {8, 1}, {8.5f, 0}, {50, 0}}},
        {univProgress, {{0.24f, 0}, {0.99f, 3}, {1, 4}}},
        {HitsReceivedPerZone, {{0, 8}, {1, 7}, {3, 6}, {18, 1}, {19, 0}}},
        {DestructionRate, {{0.5f, 0}, {0.51f, 1}, {0.875f, 3}, {1.2f, 4}}},
        {CoinBoxDestroyRate, {{0, 0}, {0.35f, 3}, {0.99f, 7}, {1, 8}}},
    };
    for (const auto& [kind, steps] : cases) {
        for (const auto& [value, medals] : steps)
            EXPECT_EQ(Challenges::Medals(kind, value), medals) << NameOf(kind) << " " << value;
    }
}

TEST(Challenges, AreDistinctAndTimedExceptInSomeDailyRuns)
{
    int untimedDailyRuns = 0;
    for (int number = 1; number <= 200; ++number) {
        // The second argument is 0 for even numbers, and those draws must not contain the battle
        // or hit challenge.
        const Challenges::Set drawn = Challenges::PRNG_Draw(number, number % 2, false);
        const std::set<Challenge> kinds(drawn.begin(), drawn.end());
        EXPECT_EQ(kinds.size(), 3u);
        EXPECT_TRUE(kinds.contains(TimePerZone));
        EXPECT_FALSE(number % 2 == 0 && (kinds.contains(BattlePerZone) || kinds.contains(HitsReceivedPerZone)));
        untimedDailyRuns += std::ranges::count(Challenges::PRNG_Draw(number, 1, true), TimePerZone) == 0;
    }
    // Of the 200 daily draws, 37 to 77 may lack the time challenge. The ordinary draws above must
    // all have it.
    EXPECT_NEAR(untimedDailyRuns, 57, 20);
}

class UniverseResult : public GameTest {
protected:
    /// Two great records and a full row, with 100 souls.
    UniverseResult()
    {
        Game::univProgress.isBossKillRewarded[0] = true;
        Game::stats.battles_Univ = 1;
        Game::totalbattleTime_Univ = TimeSpan::FromMinutes(1.5);
        Screen().challenges_Univ = {BattlePerZone, TimePerZone, HitsReceivedPerZone};
        RareCoin::Add(RareCoin::CURRENCY::Soul, 100, RareCoin::STAT::Achieved);
    }

    // Runs the eight seconds whether or not the screen opened, so that the count on it has
    // finished before a button is pressed.
    bool Show()
    {
        const bool hasOpened = Screen().ShowResult(UnivResult::MODE::DefaultUniverseResult);
        RunSeconds(8);
        return hasOpened;
    }

    static UnivResult& Screen() { return *UnivResult::Instance; }
    static int Souls() { return RareCoin::Num(RareCoin::CURRENCY::Soul, RareCoin::STAT::Achieved); }
    static std::string BoardText() { return RichText::Parse(InfoBoard::Instance->infoBoardLabel->Text()).text; }
};

TEST_F(UniverseResult, PaysWhatItShowsAndOnlyOnce)
{
    Game::AddNewMementoSeedToPlayerPrefs(0);
    ASSERT_TRUE(Show());
    // Leaving by Back pays nothing and keeps the result open for a second visit.
    Press("UnivResult/Back");
    EXPECT_EQ(Souls(), 100);

    ASSERT_TRUE(Show());
    const std::string sum = Scene::Find("UnivResult/Number")->Require<Label>().Text();
    Press("UnivResult/Confirm");
    // Each medal adds 8 % of the 100 souls: 21 * 8 = 168 on top of 100 gives 268, with 1 allowed
    // for rounding.
    EXPECT_NEAR(Souls(), 268, 1) << "21 medals at 8 %";
    EXPECT_THAT(sum, testing::EndsWith(fmt::format("={}", Souls())));
    EXPECT_EQ(Game::LatestMementoSeed()->mySoul, Souls());
    Screen().PressBack();
    EXPECT_EQ(Screen().state, UnivResult::STATE::Confirmed) << "too late to turn back";

    Relaunch();
    // That the result was paid survives the relaunch, so the screen refuses to open. A newly built
    // universe brings it back, even under the same number 0.
    EXPECT_FALSE(Show());
    Game::gameProgress.bookMark = {.hasBuilt = true, .univNumber = 0};
    EXPECT_TRUE(Show());
}

TEST_F(UniverseResult, OnlyThisUniversesMementoIsChanged)
{
    // The seed differs from the universe's number, so confirming must not write souls into this
    // memento: mySoul stays at -1.
    Game::AddNewMementoSeedToPlayerPrefs(4711);
    MementoSeed& memento = *Game::LatestMementoSeed();
    memento.isReceived = true;
    InfoBoard::Instance->SetMode(InfoBoard::MODE::LeaderBoard);
    Show();
    Press("UnivResult/Confirm");
    EXPECT_EQ(memento.mySoul, -1);
    EXPECT_TRUE(memento.isReceived);

    // The reference points at the live record, so this turns it into the current universe's
    // memento. Redrawing the board then clears its received mark.
    memento.seed = Game::universeNumber_Univ;
    InfoBoard::Instance->ApplyCurrentLanguage();
    RunFrames(1);
    EXPECT_FALSE(memento.isReceived);
}

TEST_F(UniverseResult, TheBoardShowsTheChallengesOverAPausedBattleAndReturns)
{
    Press("MainMenu/BoardMode");
    Press("MainMenu/BoardMode");
    EXPECT_THAT(BoardText(), HasSubstr("your try"));
    // Taken before the pause moves the board, to check that it comes back to the same depth.
    const Vec3 home = InfoBoard::Instance->Owner().Require<Rect>().WorldCenter();

    InfoBoard::Instance->SetInfoBoardOnPause(true);
    EXPECT_THAT(BoardText(), HasSubstr("1.5 min/Zone"));
    InfoBoard::Instance->SetInfoBoardOnPause(false);
    InfoBoard::Instance->SetMode(InfoBoard::MODE::LeaderBoard);
    RunFrames(2);
    EXPECT_NEAR(InfoBoard::Instance->Owner().Require<Rect>().WorldCenter().z, home.z, 0.01f);
}

TEST_F(UniverseResult, ATieRanksBehindWhoeverWasFirst)
{
    // The sender's 60 and the eight others make nine times, so the player's rank runs from 1 to
    // 10. An equal time goes behind the earlier one: 60 is second and 140 is tenth.
    ClearTimeRanking ranking{{.seed = 5, .senderName = "Ada", .isReceived = true, .senderClearTime = 60}, 0, true};
    ranking.gift.othersCleartime = {70, 80, 90, 100, 110, 120, 130, 140};
    for (const auto& [time, rank] : std::map<float, int>{{59, 1}, {60, 2}, {70, 3}, {140, 10}}) {
        ranking.myTime = time;
        EXPECT_EQ(ranking.MyRank(), rank) << time;
    }
    // 75 falls between 70 and 80 and so takes the third row.
    ranking.myTime = 75;
    EXPECT_THAT(RichText::Parse(ranking.Text(20)).text, testing::ContainsRegex("#1 Ada's.*#3 your.*#2 -.*#4 -.*#10 -"));

    // A sender who took no time at all makes every other time the slowest, and divides nothing by zero.
    ranking.gift.senderClearTime = 0;
    // The player's 75 seconds read as 01 m 15, in the full red of the slowest time.
    EXPECT_THAT(ranking.Text(20), testing::HasSubstr("<color=#FF0000FF>[01<size=20>m</size>15"));
}

} // namespace
} // namespace outgrow
