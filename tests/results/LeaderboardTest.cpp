/*
 * Drives the game's leaderboards and daily reward screen against a simulated device, whose clock,
 * connection and service condition the tests change between frames. Scores go in through the
 * client's report and finalize calls and are read back from the device's boards, so the checks
 * look at what was posted and not at what the client believes. The screen tests press controls by
 * name and then read its state, labels and captions. Requests are answered while frames run, so
 * each change of condition is followed by running frames or seconds before anything is checked.
 */
#include "core/UtilityTool.h"
#include "economy/RareCoin.h"
#include "results/DailyPlay.h"
#include "results/LeaderboardManager.h"
#include "results/RankingResult.h"
#include "tests/support/GameTest.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

using enum DailyRunType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using UtilityTool::GetDailyRunEndDateTime;

TEST(BoardScore, SoulsOutweighTimeAndAShorterTimeWins)
{
    using namespace BoardScore;
    // Souls fill the part above 1e9 and 1e9 / time the part below: 100 souls in 2.5, counted as 3,
    // give 100 * 1e9 + 333'333'333. Souls stop at 1e9, which is why 5e9 still fits into 64 bits. A
    // time of 1 or NaN scores 0 even with 7 souls, as do 0 souls.
    const std::tuple<float, float, int64_t> cases[] = {
        {100, 2.5f, 100'333'333'333},         {7, 1200, 7'000'833'333}, {7, 1, 0}, {7, NAN, 0}, {0, 50, 0},
        {5e9f, 2, 1'000'000'000'500'000'000},
    };
    for (const auto& [souls, time, score] : cases)
        EXPECT_EQ(SoulAndTimeToScore(souls, time), score);
    EXPECT_EQ(ScoreToSoul(100'333'333'333), 100);
    EXPECT_FLOAT_EQ(ScoreToTime(100'333'333'333), 3);
    // With nothing below 1e9 there is no time to divide by, so the slowest time, 1e9, stands in
    // for it.
    EXPECT_EQ(ScoreToTime(7'000'000'000), 1e9f);
}

TEST(RankingReward, FallsWithTheRankAndGrowsWithThePage)
{
    // Ranks 0 and 1 both pay 100 on a page of 20. A page of 5 cuts the first prize to 30, and 10
    // is still paid for rank 500 on a page of 1.
    std::vector<int> rewards;
    for (int rank = 0; rank <= 10; ++rank)
        rewards.push_back(RankingResult::CalcReward(rank, 20));
    EXPECT_THAT(rewards, ElementsAre(100, 100, 50, 40, 30, 20, 20, 20, 20, 20, 10));
    EXPECT_EQ(RankingResult::CalcReward(1, 5), 30);
    EXPECT_EQ(RankingResult::CalcReward(500, 1), 10);
}

class Leaderboard : public GameTest {
protected:
    static LeaderboardManager& Client() { return *LeaderboardManager::Instance; }
    static std::string TodaysId(Board board) { return BoardId(board, GetDailyRunEndDateTime().DayOfWeek()); }
    void SetService(ServiceCondition condition) { boards.line.SetCondition(condition); }
    void AwaitRetry() { RunSeconds(LeaderboardManager::retryIntervalSec + 1); }

    // The callback fills a local list by reference, so the answer has to arrive in the single
    // frame run here. Call this only while the service works and the device is online.
    std::vector<int64_t> Posted(const std::string& boardId)
    {
        std::vector<int64_t> values;
        boards.LoadScores({.boardId = boardId, .count = 9}, [&](const ScorePage& page) {
            for (const ScoreEntry& entry : page.entries)
                values.push_back(entry.value);
        });
        RunFrame();
        return values;
    }

    // Waits for an earlier caption to go before pressing, then gives the load two seconds, so a
    // caption read afterwards belongs to this choice.
    void Choose(std::string_view control)
    {
        PlayUntil([] { return !Caption::Instance->IsDisplaying(); });
        RunSeconds(1);
        Press(control);
        RunSeconds(2);
    }

    void OpenCalendar()
    {
        RankingResult::Instance->ShowCalenderSelector();
        RunSeconds(1);
    }

    static std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        RankingResult::Instance->Owner().ForEachInChildren<Label>([&](Label& label) { texts.push_back(label.Text()); });
        return texts;
    }

    LocalScoreBoards& boards = device.services.scoreBoards;
};

TEST_F(Leaderboard, ADailyRunScoresItsUniverseAndOrdinaryPlayTheWholeGame)
{
    Client().FinalizeRunResult(YourOwnFighter);
    EXPECT_TRUE(DailyPlay::HasTriedEntry(YourOwnFighter));
    EXPECT_THAT(Posted(TodaysId(Board::DailyYourOwn)), IsEmpty()) << "a run without souls has no score";

    RareCoin::soulChamber.achievedNum = 7;
    // Only the total board takes usedTotal into account: the daily score keeps 7 souls, while the
    // total one has 7 - (-100) = 107.
    RareCoin::soulChamber.usedTotal = -100;
    GameController::totalbattleTime_Univ = TimeSpan::FromSeconds(60);
    GameController::statTotalBattleTime = TimeSpan::FromSeconds(1200);
    Client().FinalizeRunResult(CommonFighter);
    EXPECT_THAT(Posted(TodaysId(Board::DailyCommon)), ElementsAre(7'000'833'333));
    Client().FinalizeRunResult(NoneSelected);
    EXPECT_THAT(Posted("qel.totalsoul"), ElementsAre(107'250'000'000));
}

TEST_F(Leaderboard, AScoreMadeOfflineIsPostedLaterThatDayButNeverAfterIt)
{
    const std::string common = TodaysId(Board::DailyCommon);
    const std::string yourOwn = TodaysId(Board::DailyYourOwn);
    // The id ends in the weekday on which the daily run ends, so moving the clock past that end
    // changes what TodaysId returns. Both ids are therefore kept before the clock moves.
    EXPECT_EQ(common, "qel.dailyrun.common2tue");
    device.isOnline = false;
    Client().ReportScore(Board::DailyCommon, 11);
    AwaitRetry();
    device.isOnline = true;
    AwaitRetry();
    EXPECT_THAT(Posted(common), ElementsAre(11));
    EXPECT_TRUE(DailyPlay::data.RecordOf(CommonFighter)->hasDoneLeaderBoardEntry);

    device.isOnline = false;
    Client().ReportScore(Board::DailyYourOwn, 22);
    // The day ends while the score still waits. It must reach neither the old board nor the one
    // that TodaysId now names, and its slot must be given up.
    device.clock = GetDailyRunEndDateTime();
    device.isOnline = true;
    AwaitRetry();
    EXPECT_THAT(Posted(yourOwn), IsEmpty());
    EXPECT_THAT(Posted(TodaysId(Board::DailyYourOwn)), IsEmpty());
    EXPECT_FALSE(Client().Unreported().IsAnyUnreported());
}

TEST_F(Leaderboard, ScoresInFlightOrWaitingSurviveAKill)
{
    SetService(ServiceCondition::Stalled);
    Client().ReportScore(Board::DailyCommon, 11);
    Client().ReportScore(Board::DailyYourOwn, 22);
    RunFrames(2);
    // A fresh line drops the requests that were under way, so after the relaunch the scores can
    // only come from what the client had saved.
    boards.line = {};
    Relaunch();

    AwaitRetry();
    AwaitRetry();
    EXPECT_THAT(Posted(TodaysId(Board::DailyCommon)), ElementsAre(11));
    EXPECT_THAT(Posted(TodaysId(Board::DailyYourOwn)), ElementsAre(22));
}

TEST_F(Leaderboard, AReplySettlesOnlyTheScoreThatWasSent)
{
    SetService(ServiceCondition::Stalled);
    // The fifth score takes the slot of the first, which is on its way.
    for (int score = 1; score <= 5; ++score)
        Client().ReportScore(Board::DailyCommon, score);
    SetService(ServiceCondition::Working);
    RunFrames(2);

    std::vector<int64_t> waiting;
    for (const ReportingScore& slot : Client().Unreported().reportingScores)
        waiting.push_back(slot.isTrying ? slot.score : 0);
    // The reply to score 1 finds 5 in its slot and must leave it waiting. Settling by slot alone
    // would lose the 5 and show 0 in first place.
    EXPECT_THAT(waiting, ElementsAre(5, 2, 3, 4));
}

TEST_F(Leaderboard, TheRewardShownIsPaidOnceWhenTheDayIsOver)
{
    const std::string board = TodaysId(Board::DailyCommon);
    for (int rival = 1; rival <= 24; ++rival)
        boards.Add(board, {std::to_string(rival), "<size=99>Ada"}, rival * 10, device.clock);
    // The rivals hold 10 to 240, so 235 is second behind 240 and earns 50 on a page of 20.
    Client().ReportScore(Board::DailyCommon, 235);
    DailyPlay::SetResult(CommonFighter, GetDailyRunEndDateTime(), {.state = DailyResultState::WaitingReward});
    const int coins = RareCoin::Num(RareCoin::STAT::Current);
    OpenCalendar();

    Choose("Day0/Alpha");
    // The page has 20 rows and one is the player's, which leaves 19 rivals. Their size tag has to
    // appear as plain text and not act as markup.
    EXPECT_EQ(std::ranges::count(Texts(), "<i>" + RichText::Literal("<size=99>Ada") + "</i>"), 19);
    Choose("RankingResult/Confirm");
    EXPECT_EQ(RareCoin::Num(RareCoin::STAT::Current), coins);

    // Six days on, the same result is found under Day6. The day is over now, so the first visit
    // pays 50 and the second shows the same reward without paying again.
    device.clock = device.clock.AddDays(6);
    RunFrames(2);
    EXPECT_EQ(Caption::Instance->Message(), "[NEW DAY]");
    OpenCalendar();
    for (int visit = 0; visit < 2; ++visit) {
        Choose("Day6/Alpha");
        EXPECT_THAT(Texts(), Contains(HasSubstr("x50<")));
        Choose("RankingResult/Confirm");
        EXPECT_EQ(RareCoin::Num(RareCoin::STAT::Current), coins + 50);
    }
}

TEST_F(Leaderboard, ALoadThatDoesNotStartOrEndNeverTrapsTheScreen)
{
    using enum RankingResult::STATE;
    // A reference, so each check reads the state as it is at that moment.
    const RankingResult::STATE& state = RankingResult::Instance->state;
    // Names come from the platform: control characters go.
    boards.Add(TodaysId(Board::TotalSoul), {"ada", "A\nd\u2028a\u0007"}, 10, device.clock);
    OpenCalendar();

    device.isOnline = false;
    Choose("Total/Global");
    EXPECT_EQ(state, ShowingCalendar);
    device.isOnline = true;
    Choose("Day3/Beta");
    EXPECT_EQ(state, ShowingCalendar);
    EXPECT_EQ(Caption::Instance->Message(), "NOT READY");

    SetService(ServiceCondition::Stalled);
    Choose("Day3/Beta");
    EXPECT_EQ(state, RetrievingRanking);
    // The day ends while the load hangs, which closes the screen instead of leaving it waiting for
    // a reply.
    device.clock = GetDailyRunEndDateTime();
    RunFrames(2);
    EXPECT_EQ(state, None);

    OpenCalendar();
    Choose("Total/Global");
    // The line was still stalled when Total/Global was chosen, so the ranking can appear only once
    // the service works again.
    SetService(ServiceCondition::Working);
    RunSeconds(1);
    EXPECT_EQ(state, ShowingRanking);
    EXPECT_THAT(Texts(), Contains("<i>Ada</i>"));
}

TEST_F(Leaderboard, WithoutASignInTheCalendarStaysShutAndSaysWhy)
{
    LocalAccount& account = device.services.account;
    account.isSignedIn = false;
    for (const ServiceCondition condition : {ServiceCondition::Failing, ServiceCondition::Stalled}) {
        account.line.SetCondition(condition);
        OpenCalendar();
        EXPECT_EQ(RankingResult::Instance->state, RankingResult::STATE::None);
        EXPECT_THAT(Caption::Instance->Message(), HasSubstr(LanguageManager::Get(WORD_KEY::errr_FailToLogin)));
        PlayUntil([] { return GameController::CanControlMainMenu(); });
    }
    // The test does not set isSignedIn back itself: two frames on a working line have to be enough
    // for the calendar to open again.
    account.line.SetCondition(ServiceCondition::Working);
    RunFrames(2);
    OpenCalendar();
    EXPECT_EQ(RankingResult::Instance->state, RankingResult::STATE::ShowingCalendar);
}

} // namespace
} // namespace outgrow
