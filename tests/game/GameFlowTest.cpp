/*
 * Plays the whole game through a simulated device: the tests press buttons by their names, send
 * keys, advance frames and then read what the game shows and holds. Nothing is booted when a test
 * begins, so it can store or change state before the game loads. Most tests call Boot first and
 * then force a situation by writing the controller's static fields. Fades, captions and counters
 * need frames to take effect, so a test runs some between an action and its check, or waits with
 * RunUntil, whose limit is a number of frames.
 */
#include "economy/CoinShopMenu.h"
#include "economy/GiftTimer.h"
#include "engine/input/InputFeed.h"
#include "game/BattleResult.h"
#include "game/GameCallbacks.h"
#include "game/Panels.h"
#include "services/AdManager.h"
#include "story/DialogueManager.h"
#include "tests/support/GameTest.h"
#include "text/LanguageManager.h"

#include <csignal>
#include <sys/resource.h>

namespace outgrow {
namespace {

using Game = GameController;
using GameFlowTest = UnbootedGameTest;

TEST_F(GameFlowTest, ATimeScaleRequestYieldsOnlyToItsEqualsAndBetters)
{
    // A request without a priority outranks one of priority 0, so 0.5 is ignored here and the
    // clock stays stopped. An equal request replaces the one in force, and a reset also drops the
    // priority held, which lets 0.5 through at last.
    Game::SetTimeScale(0);
    Game::SetTimeScale(0.5f, 0);
    EXPECT_EQ(Time::Scale(), 0);
    Game::SetTimeScale(0.25f);
    EXPECT_EQ(Time::Scale(), 0.25f);
    Game::ResetTimeScale();
    Game::SetTimeScale(0.5f, 0);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(GameFlowTest, TheWarmUpPassIsNoBattleAndEndsInTheIdleMenu)
{
    Boot();
    EXPECT_EQ(Game::stats.numberOfBattles, 1);
    // A battle that counted and was not won would leave a streak of 1, as it does in the test of a
    // battle that is paid out.
    EXPECT_EQ(Game::univProgress.losingStreak_Msec, 0);
    EXPECT_EQ(Game::mainmenuSubstate, MAINMENU_SUBSTATE::None);
    EXPECT_TRUE(Game::CanStartBattle());
}

TEST_F(GameFlowTest, AResetLeftByAKilledRunIsCarriedOutBeforeLoading)
{
    // The reservation is a stored key, so it outlives the run that made it. The launch has to
    // remove the key as well, or the following start would wipe the data again.
    Game::ReserveDeletingAllData();
    App().Launch("Scenes/Main");
    EXPECT_EQ(Game::stats.numberOfBattles, 0);
    EXPECT_FALSE(Preferences::Has(SaveKeys::RESET_ALL_DATA_KEY));
}

TEST_F(GameFlowTest, ADoubleTapDoesNotLaunchAndBackLeavesThePreparation)
{
    Boot();
    RunSeconds(1);
    Press("MainMenu/Start");
    // The second press must not pass for the launch from the preparation, which is still open two
    // seconds later.
    Press("MainMenu/Start");
    RunSeconds(2);
    ASSERT_TRUE(PrepareBattle::IsPreparingBattle());

    Press("PrepareTab/Back");
    RunSeconds(2);
    // Back has to undo the start press, so that the next launch is an ordinary one and raises the
    // count of battles from 1 to 2.
    EXPECT_FALSE(Game::isStartPressed);
    EXPECT_FALSE(Game::player->IsActive());
    LaunchBattle();
    EXPECT_EQ(Game::stats.numberOfBattles, 2);
}

TEST_F(GameFlowTest, ThePowerUpsGiveWayToTheBoostersWhileNoneIsAffordable)
{
    using enum PrepareBattle::PREPARE_STATE;
    Boot();
    RunSeconds(1);
    Press("MainMenu/Start");
    EXPECT_EQ(PrepareBattle::Instance->prepareState, Coincenter);

    // The fund covers a purchase in the time row but leaves nothing affordable after it, so the
    // boosters come back. Their tab takes no presses until the new level has been on view for a
    // while.
    Game::Fund_Univ = 5;
    RunSeconds(0.5f);
    Press("TimeRow/Buy");
    RunSeconds(0.5f);
    EXPECT_EQ(PrepareBattle::Instance->prepareState, Coincenter);
    EXPECT_FALSE(PrepareBattle::Instance->itemButtonTab->IsInteractable()) << "the new level is seen first";
    EXPECT_TRUE(RunUntil([] { return PrepareBattle::Instance->itemButtonTab->IsInteractable(); }, 600));
}

TEST_F(GameFlowTest, TheRenewalNoticeRidesOnTheCoinCentresButtonOfTheTabShown)
{
    Boot();
    Object* notice = Scene::Find("RenewalNotice");
    ASSERT_TRUE(notice);
    // One notice object moves between the buttons, so its parent tells which button carries it. A
    // button that is not found counts as not carrying it.
    const auto isOn = [notice](std::string_view button) {
        const auto control = ScreenSurvey::FindControl(button);
        return control && notice->Parent() == control->object.Get();
    };
    RunSeconds(1);
    EXPECT_TRUE(isOn("MainMenu/CoinCentre"));
    Press("MainMenu/Start");
    RunSeconds(1);
    EXPECT_TRUE(isOn("Modes/Shop"));
    Press("PrepareTab/Back");
    RunSeconds(1);
    EXPECT_TRUE(isOn("MainMenu/CoinCentre"));
}

TEST_F(GameFlowTest, TheGamepadsStartKeyPreparesAndLaunchesAtTheUsualFee)
{
    const auto permissions = [] { return Game::giftTimer->CurrentPermissions(GiftTimer::GIFT_NAME::StartButton); };
    Boot();
    InputFeed::SetPads({"Pad"});
    const int before = permissions();
    // The first press opens the preparation and the second launches the battle. Both together use
    // up one permission of the start button.
    for (int press = 0; press < 2; ++press) {
        RunSeconds(1.5f);
        PressKey(Key::PadStart);
    }
    EXPECT_TRUE(RunUntil([] { return Game::gameState == GAME_STATE::Battle; }, 600));
    EXPECT_EQ(permissions(), before - 1);
}

TEST_F(GameFlowTest, ABattleIsPaidOutAndSavedAndThePreparationOpensAgain)
{
    Boot();
    LaunchBattle();
    const double fund = Game::Fund_Univ;
    Game::currentScore = 500;
    LeaveBattle();

    // The values are read back from the store, which proves that leaving the battle saved them.
    // The fund may have grown by more than the score of 500, hence the lower bound.
    EXPECT_GE(Game::GetDouble(SaveKeys::FUND_KEY), fund + 500);
    EXPECT_GE(Game::GetDouble(SaveKeys::HIGH_SCORE_KEY), 500);
    EXPECT_EQ(Game::currentScore, 0);
    EXPECT_EQ(Game::univProgress.losingStreak_Msec, 1);
    EXPECT_GT(Game::univProgress.firstBattleDuration, 0);
    EXPECT_TRUE(PrepareBattle::IsPreparingBattle());
}

TEST_F(GameFlowTest, ANewUniverseShowsItsFundAtOnce)
{
    Boot();
    Game::Fund_Univ = 0;
    // Two seconds let the displayed fund settle at 0. The 300 would then be counted up over
    // several frames, and the reset has to cut that short: one frame later the label shows the new
    // universe's 10.
    Game::AddFund(0);
    RunSeconds(2);
    Game::AddFund(300);
    Game::ResetGameProgressAndSavedData(true);
    RunFrames(1);
    EXPECT_EQ(Game::displayingFund, 10);
    EXPECT_EQ(RichText::Parse(Game::fundLabel->Text()).text, "♦10");
}

TEST_F(GameFlowTest, TheClockWaitsWhilePausedAndNeverRunsOutWhileABossGoesDown)
{
    Boot();
    LaunchBattle();
    PressKey(Key::Back);
    ASSERT_TRUE(Game::hasBattlePaused);
    const std::string clock = Game::timeLabel->Text();
    const float elapsed = Game::elapsedRealBattleTime;
    RunSeconds(2);
    EXPECT_EQ(Game::timeLabel->Text(), clock);
    EXPECT_EQ(Game::elapsedRealBattleTime, elapsed);
    Press("PauseScreen/Resume");

    // This takes the clock far past its end, so that the boss going down is all that keeps the
    // battle running.
    Game::rawTime_ExternalExtender = -1000;
    RunFrame();
    Game::isBossInDestruction = true;
    RunFrames(10);
    EXPECT_EQ(Game::battleSubstate, BATTLE_SUBSTATE::Playing);
    EXPECT_FALSE(Game::hasBattlePaused);

    Game::isBossInDestruction = false;
    RunFrames(4);
    // Once the boss is gone the time runs out within a few frames, which either pauses the battle
    // or begins its ending. Both are accepted.
    EXPECT_TRUE(Game::hasBattlePaused || Game::battleSubstate == BATTLE_SUBSTATE::Ending);
}

TEST_F(GameFlowTest, TheSlowerTimerLastsBeyondTheFirstSector)
{
    Boot();
    LaunchBattle();
    CoinShopMenu::isItemTimerSlowerOn = true;
    CoinShopMenu::isUsingExtraItem = false;
    // An additional ratio of 1 makes the time last 1 + 1 = 2 times as long, so the clock flows at
    // half its speed and the label says 2.00x. The request for a new sector must not end this, but
    // leaving the battle must.
    CoinShopMenu::oneshotAdditionalTimeRatio_Univ = 1;
    Game::isNewSectorRequested = true;
    RunFrames(2);
    EXPECT_EQ(Game::sectorIndex, 1);
    EXPECT_EQ(Game::TimeFlow(), Game::timeFlowMultiplyer / 2);
    EXPECT_THAT(Game::timeLabel->Text(), testing::HasSubstr("[ 2.00x ]"));

    LeaveBattle();
    EXPECT_EQ(Game::TimeFlow(), Game::timeFlowMultiplyer);
}

TEST_F(GameFlowTest, APanelOpenedAgainWhileItFadesOutStays)
{
    Boot();
    // Ten frames are too few for a fade to end, so each change of direction meets one that is
    // still running. The closing fade must not switch the panel off after the last call has opened
    // it again.
    for (const bool isOn : {true, false, true}) {
        Panels::EnableModeSelectorPanel(isOn);
        RunFrames(10);
    }
    RunUntil([] { return !Game::isCrossFadingPanels; });
    EXPECT_EQ(Game::mainMenuPanel->Alpha(), 0);

    Press("Arcade");
    EXPECT_EQ(Game::gameState, GAME_STATE::MainMenu);
    RunUntil([] { return !Game::isCrossFadingPanels; });
    EXPECT_FALSE(Game::modeSelectPanel->Owner().IsActive());
    EXPECT_TRUE(Game::startButton->IsUsable());
}

// A video stops the scaled clock under the dialog's opening fade, and the music after it shortens the closing one, so
// the opening fade ends last.
TEST_F(GameFlowTest, TheMenuComesBackWhenTheDialogClosesBeforeItsOpeningFadeEnds)
{
    Boot();
    // The length of a fade follows the music: a beat lasts 0.5 s at 120 beats a minute and 0.25 s
    // at 240.
    Game::bgmBPM = 120;
    Game::EnableDialoguePanel(FADE::inTarget, DialogType::ContinueFee);
    RunFrames(2);
    // With the scaled clock stopped, these 60 frames do not bring the opening fade any nearer to
    // its end.
    Game::SetTimeScale(0);
    RunFrames(60);
    Game::ResetTimeScale();
    Game::bgmBPM = 240;
    Game::EnableDialoguePanel(FADE::toBase, DialogType::ContinueFee);
    RunUntil([] { return !Game::isCrossFadingPanels; });

    // The last request decides the outcome, although the fade of the earlier one is the last to
    // finish.
    EXPECT_EQ(Game::mainMenuPanel->Alpha(), 1);
    EXPECT_TRUE(Game::mainMenuPanel->IsInteractable());
    EXPECT_EQ(Game::dialoguePanel->Alpha(), 0);
    EXPECT_FALSE(Game::dialoguePanel->Owner().IsActive());
    EXPECT_TRUE(Game::startButton->IsUsable());
}

// After a battle that won a memento, the promised video plays at once, while the memento screen waits on the real
// clock.
TEST_F(GameFlowTest, TheMementoScreenOpensAfterThePromisedVideo)
{
    Boot();
    // Charging the fee leaves a promise to watch a video, and the flag below asks for the memento
    // screen. Both are due when the menu next runs.
    BattleResult::ContinueResult::ChargeFee();
    Game::isFirstTimeAfterGoalReward = true;
    RunFrames(2);
    ASSERT_TRUE(AdManager::Instance->IsPlaying());
    // The limit is a minute of frames, as the video has to play to its end before the screen can
    // open.
    ASSERT_TRUE(RunUntil([] { return Game::gameState == GAME_STATE::Inventory && !Game::isCrossFadingPanels; },
                         60 * framesPerSecond));

    // The promise is used up by one video, or the next visit to the menu would start another.
    EXPECT_FALSE(BattleResult::ContinueResult::HasPromisedToWatchAd());
    EXPECT_EQ(Game::inventoryPanel->Alpha(), 1);
    EXPECT_EQ(Game::mainMenuPanel->Alpha(), 0);
    EXPECT_FALSE(Game::mainMenuPanel->IsInteractable());
    EXPECT_EQ(Game::dialoguePanel->Alpha(), 0);
}

TEST_F(GameFlowTest, BackQuitsOnlyWhileItsOwnPromptShows)
{
    Boot();
    PressKey(Key::Back);
    // This message replaces the prompt of the first press, so the second press only brings the
    // prompt back and the third one quits.
    Caption::Instance->Display("Some later message");
    PressKey(Key::Back);
    EXPECT_FALSE(device.IsQuitting());
    PressKey(Key::Back);
    EXPECT_TRUE(device.IsQuitting());
}

TEST_F(GameFlowTest, BackOnThePortalOrTheMementosAnswersTheDialogBeforeItCloses)
{
    Boot();
    for (void (*open)(bool) : {Panels::EnableInventoryPanel, Panels::EnableGenerateUniverseMenuPanel}) {
        open(true);
        RunSeconds(2);
        // The two panels have different states, so the state is noted here and compared after the
        // dialog has closed. The first Back may answer the dialog only; the second leaves the
        // panel.
        const GAME_STATE panel = Game::gameState;
        DialogueManager::Instance->StartAsking(DialogueManager::QUESTION::Notification);
        RunSeconds(2);
        ASSERT_TRUE(DialogueManager::isOpen);
        PressKey(Key::Back);
        RunSeconds(2);
        EXPECT_FALSE(DialogueManager::isOpen);
        EXPECT_EQ(Game::gameState, panel);
        PressKey(Key::Back);
        RunSeconds(2);
        EXPECT_EQ(Game::gameState, GAME_STATE::MainMenu);
    }
}

TEST_F(GameFlowTest, AFullDiskIsToldOnceAndNotBeforeTheBattleIsOverAndSoIsTheEndOfIt)
{
    // Gives a condition for RunUntil to call on every frame, which is why a direct check needs a
    // second pair of brackets.
    const auto isShowing = [](WORD_KEY key) {
        return [key] { return Caption::Instance->Message() == LanguageManager::Get(key); };
    };
    Boot();
    LaunchBattle();

    // A write beyond the file size limit raises SIGXFSZ, which ends the process by default. When
    // it is ignored, the write fails with an error instead, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0. The hard limit stays, because an ordinary process could not
    // raise it again afterwards.
    const rlimit full{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Game::SaveStats();
    EXPECT_FALSE(RunUntil(isShowing(WORD_KEY::save_diskFull), 10));

    LeaveBattle();
    RunSeconds(3);
    ASSERT_TRUE(isShowing(WORD_KEY::save_diskFull)());
    Press("Caption/OK");
    // A further failed save says nothing new, since the player has already been told.
    Game::SaveStats();
    EXPECT_FALSE(RunUntil(isShowing(WORD_KEY::save_diskFull), 120));

    setrlimit(RLIMIT_FSIZE, &usual);
    // The message comes without another call to save here, so the game itself tries again once
    // there is room.
    ASSERT_TRUE(RunUntil(isShowing(WORD_KEY::save_savedAgain), 120));
    Press("Caption/OK");
    Game::SaveStats();
    EXPECT_FALSE(RunUntil(isShowing(WORD_KEY::save_savedAgain), 120));
}

TEST_F(GameFlowTest, AMementoIsKeptOnceUnlessItIsADailyRuns)
{
    Boot();
    for (int seed = 1; seed <= 33; ++seed)
        ASSERT_TRUE(Game::AddNewMementoSeedToPlayerPrefs(seed));
    // A list of 32 entries is full before the 33rd seed, so the list has grown, here to 1024
    // entries.
    EXPECT_EQ(Game::dataForSave.seeds.size(), 1024u);
    EXPECT_GE(Game::GetSavedTotalPerks()[PerkType::PortalPower], 33);

    // Seed 7 is already in the list and is refused, while the daily run's seed is accepted twice.
    EXPECT_FALSE(Game::AddNewMementoSeedToPlayerPrefs(7));
    EXPECT_TRUE(Game::AddNewMementoSeedToPlayerPrefs(1'000'000'000));
    EXPECT_TRUE(Game::AddNewMementoSeedToPlayerPrefs(1'000'000'000));

    Game::universeNumber_Univ = 500;
    Game::receivedExternalSeed = {.seed = 500, .senderName = "Ada", .goalIndex = 10};
    Game::totalbattleTime_Univ = TimeSpan::FromSeconds(90);
    Game::elapsedRealBattleTime = 10;
    EXPECT_TRUE(Game::AddNewMementoSeedToPlayerPrefs(500));
    Game::LoadMementoSeeds();
    // The list is loaded again, so these values come from the store. The count is 33 + 2 + 1 = 36,
    // and the clear time adds the battle in progress to the earlier ones: 90 + 10 = 100 seconds.
    EXPECT_EQ(Game::foundMementosNum, 36);
    EXPECT_EQ(Game::LatestMementoSeed()->senderName, "Ada");
    EXPECT_EQ(Game::LatestMementoSeed()->myClearTime, 100);
}

TEST_F(GameFlowTest, AClearedUniverseAlternatesItsTimeAndItsNote)
{
    Boot();
    Game::univProgress.isUnivCleared = true;
    Game::univProgress.firstBattleDuration = 30;
    Game::stats.battles_Univ = 2;
    // More than a day, to show that the hours run on to 25 and do not turn into days.
    Game::totalbattleTime_Univ = TimeSpan::FromHours(25);
    for (const char* note : {"[Time : 25h 0m 0s]", "[Cleared]"})
        EXPECT_TRUE(RunUntil([&] { return Game::highScoreLabel->Text().find(note) != std::string::npos; }, 500))
            << note;
    EXPECT_FALSE(Game::startButton->Owner().IsActive());
}

TEST_F(GameFlowTest, AnEventCallsTheSubscribersThatItBeganWith)
{
    Behaviour& first = Scene::Create("First").Add<BaseBehaviour>();
    Behaviour& second = Scene::Create("Second").Add<BaseBehaviour>();
    GameCallbacks::Event event;
    std::string calls;
    event.Add(first, [&] {
        calls += 'a';
        // The removal happens while the event is being raised, so b and c are still called this
        // time. It takes away one subscription, the latest, which leaves b for the next raise. By
        // then a is gone with its owner, so the calls read abc and then b.
        event.Remove(second);
    });
    event.Add(second, [&] { calls += 'b'; });
    event.Add(second, [&] { calls += 'c'; });
    event.Raise();
    Destroy(first.Owner());
    RunFrame();
    event.Raise();
    EXPECT_EQ(calls, "abcb");
}

} // namespace
} // namespace outgrow
