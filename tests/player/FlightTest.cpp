/*
 * Flies the ship with simulated fingers and a game pad and checks where it goes and what hits do
 * to it. The finger tests feed an input, run frames, then compare the ship's position, its tilt or
 * the game's speed. Several open a lesson in mid-drag, since the pause must neither lose a lift
 * nor turn a finger's movement into a jump.
 */
#include "tests/player/ShipTest.h"

#include "player/ControllerDevice.h"
#include "player/Joystick.h"
#include "player/flight/FloatingButtons.h"

namespace outgrow {
namespace {

class FlightTest : public ShipTest {
protected:
    /// Closes the lesson on screen as a second finger would, while the first stays down.
    bool PressTheLessonsOkWithAnotherFinger()
    {
        const std::optional<ScreenSurvey::PressableControl> ok = ScreenSurvey::FindControl("Caption/OK");
        if (!ok)
            return false;
        constexpr int otherFinger = finger + 1;
        InputFeed::FingerDown(otherFinger, ok->point);
        RunFrame();
        // The frame between down and up lets the button see a press; the lift itself is taken up
        // by the frames the caller runs next.
        InputFeed::FingerUp(otherFinger, ok->point);
        return true;
    }
};

TEST_F(FlightTest, ADragMovesTheShipInTheSameFrameAndByItsOwnLength)
{
    Fly();
    const Vec3 start = ShipPosition();
    InputFeed::FingerDown(finger, touchPoint);
    RunFrame();
    EXPECT_EQ(ShipPosition(), start);

    // Up the screen is along z in the world, so a drag by (2, 3) units has to end at (2, 0, 3)
    // from the start.
    InputFeed::FingerMove(finger, touchPoint + Vec2(2, 3) * pixelsPerUnit);
    RunFrame();
    EXPECT_GT(ShipPosition().x, start.x + 0.1f);
    RunSeconds(0.9f);
    EXPECT_LT(glm::distance(ShipPosition(), start + Vec3(2, 0, 3)), 0.01f);
    // 330 is a roll of minus 30 degrees, the bank of a move to the right.
    EXPECT_NEAR(GameController::player->EulerAngles().z, 330, 0.1f);
}

TEST_F(FlightTest, ALessonThatOpensUnderASteeringFingerOutlastsItsLift)
{
    Fly();
    InputFeed::FingerDown(finger, touchPoint);
    RunFrame();
    InputFeed::FingerMove(finger, touchPoint + Vec2(1, 0) * pixelsPerUnit);
    RunSeconds(1);
    const Vec3 steeredTo = ShipPosition();
    ASSERT_NE(GameController::player->EulerAngles().z, 0) << "banked";

    Caption::Instance->Pause("A lesson");
    RunSeconds(0.5f);
    // The lift comes while the battle stands still, and must still level the ship once it resumes.
    LiftFinger();
    RunSeconds(3);
    ASSERT_TRUE(Caption::Instance->IsDisplaying());
    Press("Caption/OK");
    RunSeconds(0.5f);
    EXPECT_FALSE(GameController::hasBattlePaused);
    EXPECT_EQ(GameController::player->EulerAngles().z, 0) << "levelled, as after any lift";
    EXPECT_LT(glm::distance(ShipPosition(), steeredTo), 0.01f);
}

TEST_F(FlightTest, AFingerThatMovesWhileTheBattleIsPausedSteersOnlyFromTheResume)
{
    Fly();
    InputFeed::FingerDown(finger, touchPoint);
    RunSeconds(1);
    const Vec3 start = ShipPosition();

    Caption::Instance->Pause("A lesson");
    Vec2 held = touchPoint + Vec2(2, 1) * pixelsPerUnit;
    InputFeed::FingerMove(finger, held);
    RunSeconds(1);
    ASSERT_TRUE(PressTheLessonsOkWithAnotherFinger());
    RunSeconds(1);
    ASSERT_FALSE(GameController::hasBattlePaused);
    EXPECT_LT(glm::distance(ShipPosition(), start), 0.01f);

    // The move of (2, 1) made during the pause is dropped, and steering goes on from where the
    // finger lies now. Counted from the first touch, the ship would end at (1, 1) instead of (-1,
    // 0).
    held += Vec2(-1, 0) * pixelsPerUnit;
    InputFeed::FingerMove(finger, held);
    RunSeconds(1);
    EXPECT_LT(glm::distance(ShipPosition(), start + Vec3(-1, 0, 0)), 0.01f);
}

TEST_F(FlightTest, AFingerThatHoldsStillThroughALessonLetsTheShipFinishItsMove)
{
    Fly();
    const Vec3 start = ShipPosition();
    InputFeed::FingerDown(finger, touchPoint);
    RunFrame();
    InputFeed::FingerMove(finger, touchPoint + Vec2(2, 0) * pixelsPerUnit);
    RunFrame();
    // Proves that the lesson interrupts the move; otherwise the last check could pass without the
    // ship moving after the resume.
    ASSERT_GT(glm::distance(ShipPosition(), start + Vec3(2, 0, 0)), 0.5f) << "still on its way";

    Caption::Instance->Pause("A lesson");
    RunSeconds(1);
    ASSERT_TRUE(PressTheLessonsOkWithAnotherFinger());
    RunSeconds(1);
    ASSERT_FALSE(GameController::hasBattlePaused);
    EXPECT_LT(glm::distance(ShipPosition(), start + Vec3(2, 0, 0)), 0.01f) << "where the finger had sent it";
}

TEST_F(FlightTest, OnlyAScreenKnownToBeSmallIsAPhone)
{
    // A dpi of 0 or less tells nothing about the size, and such a screen is not taken for a phone.
    for (const auto& [dpi, isPhone] : {std::pair(300.0f, true), {96, false}, {0, false}, {-1, false}}) {
        device.facts.dpi = dpi;
        EXPECT_EQ(Steering::IsPhoneDevice(), isPhone) << dpi;
    }
}

TEST_F(FlightTest, TheShipStaysInSightOnATallScreenAndAsItGrows)
{
    device.facts.screenSize = {540, 1260};
    Fly();
    Drag({10, 100}, {530, 1200}, 30);
    RunSeconds(6);
    // The viewport runs from 0 to 1, so these bounds keep the ship close to the corner but inside
    // it.
    const auto expectInTopRightCorner = [] {
        const Vec2 seenAt = Camera::Main()->WorldToViewport(ShipPosition());
        EXPECT_THAT(seenAt.x, testing::AllOf(testing::Gt(0.9f), testing::Lt(0.96f)));
        EXPECT_THAT(seenAt.y, testing::AllOf(testing::Gt(0.85f), testing::Lt(1)));
    };
    expectInTopRightCorner();

    GameController::playerScaleMagOnDraw *= 2;
    RunFrames(2);
    expectInTopRightCorner();
}

TEST_F(FlightTest, APadAloneSteersFiresAndPauses)
{
    InputFeed::SetPads({"", "pad"});
    Fly();
    ASSERT_TRUE(ControllerDevice::isConnected);
    InputFeed::SetStick({-1, 1});
    RunSeconds(0.3f);
    EXPECT_LT(ShipPosition().x, -2);
    EXPECT_GT(ShipPosition().z, 2);

    PressKey(Joystick::a);
    EXPECT_EQ(GameController::stats.tapFireCount, 1);
    PressKey(Joystick::start);
    EXPECT_TRUE(GameController::hasBattlePaused);
    RunSeconds(1.5f);
    PressKey(Joystick::rT);
    EXPECT_FALSE(GameController::hasBattlePaused);
}

TEST_F(FlightTest, LettingGoSlowsTheGameUntilTheNextLongTouch)
{
    Fly();
    EXPECT_EQ(Time::Scale(), 1) << "an untouched ship is idle";
    // Half a second counts as a long touch, so the lift slows the game to an eighth.
    HoldFinger(0.5f);
    LiftFinger();
    EXPECT_EQ(Time::Scale(), 0.125f);

    Tap(touchPoint);
    EXPECT_FALSE(RunUntil([] { return Time::Scale() == 1; }, 30)) << "a tap is no long touch";
    HoldFinger(0.4f);
    EXPECT_EQ(Time::Scale(), 1);

    // With the 0.4 seconds before, the finger has now lain still for 1.5, long enough for the ship
    // to count as idle, and an idle ship is not slowed.
    RunSeconds(1.1f);
    LiftFinger();
    EXPECT_EQ(Time::Scale(), 1) << "a finger that lay still left the ship idle";

    Press("BattleButtons/SlowMotion");
    HoldFinger(0.5f);
    LiftFinger();
    EXPECT_EQ(Time::Scale(), 1) << "the option is off";
}

TEST_F(FlightTest, TheButtonsComeUpBesideALiftedFinger)
{
    Fly();
    // From the bottom of the screen, as the device reports it.
    const Vec2 point{200, 300};
    InputFeed::FingerDown(finger, point);
    for (int frame = 0; frame < framesPerSecond; ++frame) {
        // Wobbles by one pixel, because a finger that lies still for long leaves the ship idle,
        // and then the lift would not slow the game.
        InputFeed::FingerMove(finger, point + Vec2(frame % 2, 0));
        RunFrame();
    }
    InputFeed::FingerUp(finger, point);
    RunSeconds(0.25f);
    ASSERT_EQ(Time::Scale(), 0.125f);

    const float screenHeight = Device::Current().ScreenSize().y;
    // From pixels above the bottom edge to canvas units from the middle: on a screen 1260 high,
    // 300 would lie 330 below the middle, or -0.26 of the canvas height.
    const float fingerY = (point.y - screenHeight / 2) / screenHeight * GameController::battleCanvas->Size().y;
    const Rect& buttons = Scene::FindFirst<FloatingButtons>()->Owner().Require<Rect>();
    EXPECT_NEAR(buttons.AnchoredPosition().y, fingerY + 24, 1);
}

TEST_F(FlightTest, AHitIsSplitBetweenStunAndTheClock)
{
    Fly();
    const float longestStun = 2 * GameController::FadeTime();
    const struct {
        float penalty, stun, timeLost;
    } cases[] = {{0.4f, 0, 0}, {0.8f, 0.8f, 0}, {1.05f, 0, 1.05f}, {2, 1, 1}, {101, longestStun, 101 - longestStun}};
    // A penalty of 0.4 is ignored, 0.8 is all stun, 1.05 costs only time and 2 is halved. Of 101,
    // the stun takes no more than its limit and the clock pays the rest.
    for (const auto& [penalty, stun, timeLost] : cases) {
        SCOPED_TRACE(penalty);
        // Clears the clock and the price that a stun puts on the next one, so the cases do not add
        // up.
        Player().ResetPerContinue();
        const int hitsBefore = GameController::univProgress.hitsReceived_Univ;
        // Penalties shrink with the ship's scale, so it is multiplied in first to leave the
        // table's seconds.
        Player().StartPenaltyTime(penalty * GameController::realPlayerScaleMag, Axis::right);
        EXPECT_NEAR(std::max(Player().penaltyTime, 0.0f), stun, 1e-4);
        EXPECT_NEAR(GameController::rawTime_ExternalExtender, -timeLost, 1e-4);
        EXPECT_EQ(GameController::univProgress.hitsReceived_Univ - hitsBefore, timeLost > 0);
        EXPECT_EQ(GameController::isPlayerControllable, stun == 0);
        RunSeconds(stun + 0.1f);
        EXPECT_TRUE(GameController::isPlayerControllable);
    }
}

TEST_F(FlightTest, AStunShrugsOffHitsAndMakesTheNextDearer)
{
    Fly();
    const float hit = 0.6f * GameController::realPlayerScaleMag;
    Player().StartPenaltyTime(hit, Axis::right);
    Player().StartPenaltyTime(hit * 100, Axis::right);
    EXPECT_FLOAT_EQ(Player().penaltyTime, 0.6f);
    RunSeconds(0.7f);
    // The stun ended at 0.6 seconds, but the protection lasts on and is gone by 1.3.
    EXPECT_TRUE(Player().IsInvincible());
    RunSeconds(0.6f);
    EXPECT_FALSE(Player().IsInvincible());

    // The same hit now stuns for 0.6 times the root of 2, about 0.85 seconds.
    Player().StartPenaltyTime(hit, Axis::right);
    EXPECT_NEAR(Player().penaltyTime, 0.6f * std::sqrt(2.0f), 1e-4);
}

TEST_F(FlightTest, SevenClonesAtMostFollowAndFire)
{
    Fly();
    for (int i = 0; i < 8; ++i)
        Player().CloneSelf();
    RunSeconds(6);
    const auto guns = Scene::FindAll<PlayerWeapon>();
    // Eight calls make seven clones; the eighth gun is the ship's own.
    ASSERT_EQ(guns.size(), 8);
    for (const Ref<PlayerWeapon>& gun : guns) {
        EXPECT_GT(gun->fireCounter, 0);
        EXPECT_LT(glm::distance(gun->Owner().Position(), Gun().Owner().Position()), 0.1f);
    }

    Player().DisposeOldestClone();
    RunFrame();
    EXPECT_EQ(Scene::FindAll<PlayerWeapon>().size(), 7);
}

} // namespace
} // namespace outgrow
