/*
 * Checks the daily runs: how their stored record is renewed and repaired, what a run lends the
 * player, and how it ends. Most tests write a record before the game starts, since it is read at
 * launch, and then look at the static state of DailyPlay and GameController. The day is taken from
 * device.clock, so setting that moves the game to another day or to the end of one.
 */
#include "results/DailyPlay.h"

#include "core/UtilityTool.h"
#include "results/LeaderboardManager.h"
#include "tests/support/GameTest.h"
#include "text/LanguageManager.h"
#include "universe/GenerateUniverse.h"

namespace outgrow {
namespace {

using Game = GameController;
using enum DailyRunState;
using enum DailyRunType;
using testing::HasSubstr;

using DailyRecords = EngineTest;

// A day runs from 3:00 to 3:00 and is filed under the weekday on which it ends. On Monday at 3:00
// the day ending on Tuesday begins, so the third letter is blanked. By noon on Saturday, January
// 2nd, six days have begun and just Monday is left; a day later nothing is.
TEST_F(DailyRecords, ANewDayBlanksTheWeekdaysThatHaveComeRoundAgain)
{
    // From Sunday on; the record was last renewed in the day that ends on Monday the 28th.
    const std::pair<DateTime, std::string> cases[] = {
        {{2026, 12, 28, 2, 59}, "RRRRRRR"}, {{2026, 12, 28, 3}, "RR-RRRR"}, {{2026, 12, 29, 12}, "RR--RRR"},
        {{2027, 1, 2, 12}, "-R-----"},      {{2027, 1, 3, 12}, "-------"},  {{2027, 1, 6, 12}, "-------"},
    };
    for (const auto& [now, expected] : cases) {
        RunRecord record{.hasTriedLeaderboardEntry = true,
                         .lastEventEndDateTime_UtcString = DateTime(2026, 12, 28, 3).ToPackedText()};
        record.days.fill({.state = DailyResultState::Rewarded});
        device.clock = now;
        record.RenewForToday();

        std::string week;
        for (const RunRecord::Day& day : record.days)
            week += day.state == DailyResultState::Rewarded ? 'R' : '-';
        EXPECT_EQ(week, expected) << now.ToShortDate();
        // The mark is cleared even at 2:59, when no weekday is blanked.
        EXPECT_FALSE(record.hasTriedLeaderboardEntry);
    }
}

class DailyRuns : public UnbootedGameTest {
protected:
    // Must be called before the game boots. The run is made for today by the device's clock, so a
    // test that wants an expired run moves the clock afterwards.
    static void StoreRun(DailyRunType type, DailyRunState state)
    {
        Preferences::SetRecord(DailyPlay::DAILY_PLAY_KEY,
                               DailyRecord{.state = state, .currentRun = DailyRun::Today(type)});
    }
};

TEST_F(DailyRuns, DamagedRecordsAreRepairedAndKeepWhatIsSound)
{
    Preferences::SetString(DailyPlay::DAILY_PLAY_KEY, R"({"version":1,"state":77,"currentRun":{"type":9},
        "weeklyRecords":[{"runType":5,"uiIndex":8,"saturday6State":2,"scoreValueSat":12,"friday5State":-3}]})");
    Preferences::SetString(LeaderboardManager::UNREPORTED_KEY,
                           R"({"reportingScores":[{"isTrying":true,"board":9,"score":5}],"isSending":true})");
    Boot();

    // State 77 and run type 9 do not exist, so the choice of a run starts afresh. January 2nd,
    // 2027 is a Saturday, and its score of 12 survives although Friday's state beside it is
    // invalid. The missing record for the other kind of run is added.
    EXPECT_EQ(DailyPlay::CurrentState(), WaitingNewRun1);
    EXPECT_GT(DailyPlay::data.currentRun.LeftSec_currentRun(), 0);
    EXPECT_EQ(DailyPlay::ResultOf(CommonFighter, {2027, 1, 2}).scoreValue, 12);
    EXPECT_EQ(DailyPlay::ResultOf(CommonFighter, {2027, 1, 1}).state, DailyResultState::None);
    EXPECT_TRUE(DailyPlay::data.RecordOf(YourOwnFighter));
    EXPECT_FALSE(LeaderboardManager::Instance->Unreported().IsAnyUnreported());
    EXPECT_FALSE(LeaderboardManager::Instance->Unreported().isSending);
}

TEST_F(DailyRuns, ARunThatWasChosenButNeverGeneratedIsForgotten)
{
    StoreRun(CommonFighter, GeneratingUnivForSelectedRun2);
    Boot();
    EXPECT_FALSE(DailyPlay::IsCompetition());
    EXPECT_EQ(Game::totalPerks.iValue, Game::GetSavedTotalPerks().iValue);
}

TEST_F(DailyRuns, TheCommonRunLendsPerksAndLeavesThePlayersOwnAlone)
{
    StoreRun(CommonFighter, SelectedRunOnGo3);
    Boot();
    EXPECT_THAT(Game::totalPerks[PerkType::MagnetPower], testing::AllOf(testing::Ge(20), testing::Lt(100)));
    EXPECT_THAT(Game::totalPerks[PerkType::AddTimeLv], testing::AllOf(testing::Ge(2), testing::Lt(10)));
    EXPECT_EQ(Game::totalPerks[PerkType::PortalPower], 0);
    EXPECT_GE(Game::univProgress.totalSoulEffect_Univ, 2);

    LaunchBattle();
    LeaveBattle();
    DailyPlay::ForceCurrentRunTo(NoneSelected);
    // A whole battle was played with the lent perks, so this would fail if leaving it had stored
    // them as the player's own.
    EXPECT_EQ(Game::totalPerks.iValue, TotalPerks{}.iValue);
    EXPECT_EQ(Game::univProgress.totalSoulEffect_Univ, 1);
}

TEST_F(DailyRuns, TheCommonRunIsTheSameWhereverThePlayerComesFrom)
{
    Boot();
    const auto enterFrom = [](int universe, int goal) {
        Game::universeNumber_Univ = universe;
        Game::goalMetasectorIndex_Univ = goal;
        DailyPlay::data.currentRun = DailyRun::Today(CommonFighter);
        DailyPlay::BuidUpRunParams(CommonFighter);
        Game::generateUniv->GenerateNewUniverse(PortalSearch::GetDailyEventUnivSeedNumber(CommonFighter));
        return std::tuple(Game::universeNumber_Univ, Game::bossSectorInterval_Univ, Game::totalPerks.iValue,
                          Game::leastBattleDuration_Univ);
    };
    const auto beginner = enterFrom(5, 2);
    // The second call starts from whatever the first left behind, so leftovers of an earlier run
    // would show here as well as the player's own universe and goal.
    EXPECT_EQ(enterFrom(77, 34), beginner);
}

TEST_F(DailyRuns, TheEndOfTheDayEndsTheRunAndPausesItsBattle)
{
    StoreRun(YourOwnFighter, SelectedRunOnGo3);
    Boot();
    LaunchBattle();
    device.clock = UtilityTool::GetDailyRunEndDateTime();
    RunFrames(2);

    EXPECT_FALSE(DailyPlay::IsCompetition());
    EXPECT_THAT(Caption::Instance->Message(), HasSubstr(LanguageManager::Get(WORD_KEY::drNotify_Expire0)));
    // A frame that takes no time means that the battle is paused.
    EXPECT_EQ(Time::Delta(), 0);
}

TEST_F(DailyRuns, ARunThatExpiredWhileTheGameWasClosedIsAnnouncedWithoutPausingTheLaunch)
{
    StoreRun(YourOwnFighter, SelectedRunOnGo3);
    device.clock = device.clock.AddDays(2);
    App().Launch("Scenes/Main");
    RunSeconds(1);
    EXPECT_THAT(Caption::Instance->Message(), HasSubstr(LanguageManager::Get(WORD_KEY::drNotify_Expire0)));
    // The menu can be reached only if time goes on, so a launch paused by the notice would never
    // get here.
    PlayUntil([] { return Game::CanControlMainMenu() && !Caption::Instance->IsDisplaying(); });
    EXPECT_FALSE(DailyPlay::IsCompetition());
}

TEST_F(DailyRuns, AClearedRunWaitsForItsEntryAndIsCountedOnce)
{
    StoreRun(YourOwnFighter, SelectedRunOnGo3);
    Boot();
    Game::univProgress.isUnivCleared = true;
    DailyPlay::RecordCurrentRunCleared();
    // The universe stays marked as cleared during these frames, so a clear that was counted again
    // on each frame would give more than 1.
    RunFrames(5);
    EXPECT_EQ(DailyPlay::CurrentState(), WaitingSelectedRunResultConfirm4);
    EXPECT_EQ(Game::stats.dailyUnivOpenweight_cleared, 1);
}

} // namespace
} // namespace outgrow
