/*
 * Checks how long the caption stays up: by its own timer, across a change of game state, and under
 * taps. Messages share one overlay, so a newer one must not be closed by what an older one left
 * running.
 */
#include "game/Panels.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

class CaptionTest : public GameTest {
protected:
    static Caption& Overlay() { return *Caption::Instance; }
    void TapCorner() { Tap({2, 2}); }
};

TEST_F(CaptionTest, ANewMessageOutlivesTheTimerOfTheOneBefore)
{
    Overlay().Display("First", 1);
    Overlay().Display("Second", 3);
    // Past the first message's 1 second but within the second's 3. The next wait brings it to 3.2,
    // past both.
    RunSeconds(2.8f);
    EXPECT_EQ(Overlay().Message(), "Second");
    RunSeconds(0.4f);
    EXPECT_FALSE(Overlay().IsDisplaying());
}

TEST_F(CaptionTest, ADeliveredMessageSurvivesTheChangeThatItWaitsFor)
{
    Overlay().Deliver("Welcome", GAME_STATE::ModeSelect);
    Panels::EnableModeSelectorPanel(true);
    RunSeconds(3);
    EXPECT_TRUE(Overlay().IsDisplaying());
    Panels::EnableModeSelectorPanel(false);
    RunSeconds(2);
    EXPECT_FALSE(Overlay().IsDisplaying());
}

TEST_F(CaptionTest, ATapClosesAnyMessageButOneThatPausesTheBattle)
{
    LaunchBattle();
    Overlay().Pause("A lesson");
    TapCorner();
    // Neither the tap nor ten seconds may close a lesson that holds the battle; it takes the OK
    // button.
    RunSeconds(10);
    ASSERT_TRUE(GameController::hasBattlePaused);
    Press("Caption/OK");
    EXPECT_FALSE(GameController::hasBattlePaused);

    Overlay().Display("News");
    TapCorner();
    RunSeconds(8);
    EXPECT_FALSE(Overlay().IsDisplaying());
}

} // namespace
} // namespace outgrow
