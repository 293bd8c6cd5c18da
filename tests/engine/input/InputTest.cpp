/*
 * Feeds finger, key and text events in and reads them back through Input, one BeginFrame at a
 * time. Events queue up between frames, and BeginFrame releases only as many as a frame can show
 * without hiding one behind another.
 */
#include "engine/input/InputFeed.h"

namespace engine {
namespace {

class InputTest : public testing::Test {
protected:
    // The feed is shared by the whole process, so each test starts by clearing it.
    InputTest() { InputFeed::Reset(); }
};

TEST_F(InputTest, TapsQuickerThanAFrameAreAllSeen)
{
    for (const float x : {10.0f, 20.0f}) {
        InputFeed::FingerDown(7, {x, 0});
        InputFeed::FingerUp(7, {x, 5});
    }
    // The two taps take four frames, press and release in turn, although all four events arrived
    // before the first.
    for (const float x : {10.0f, 20.0f}) {
        InputFeed::BeginFrame();
        EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld());
        EXPECT_EQ(Input::PointerPosition(), glm::vec2(x, 0));
        InputFeed::BeginFrame();
        EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerHeld());
        EXPECT_EQ(Input::PointerPosition(), glm::vec2(x, 5));
    }
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TheSecondFingerNeverTakesOverTheFirstPointer)
{
    InputFeed::FingerDown(1, {1, 1});
    InputFeed::FingerDown(2, {2, 2});
    InputFeed::FingerUp(1, {1, 1});
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::WasPointerPressed(Input::secondaryPointer));
    // The first finger's release shows in this frame, and the next one finds its pointer free. The
    // second finger keeps its own pointer until a new finger takes the first.
    InputFeed::BeginFrame();
    InputFeed::BeginFrame();
    EXPECT_FALSE(Input::IsPointerHeld());
    EXPECT_TRUE(Input::IsPointerHeld(Input::secondaryPointer));

    InputFeed::FingerDown(3, {3, 3});
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::WasPointerPressed());
    EXPECT_EQ(Input::Touches()[0].position, glm::vec2(3, 3));
}

TEST_F(InputTest, TypingAndKeysKeepTheirOrder)
{
    InputFeed::Type("ab");
    InputFeed::KeyDown(Key::Backspace);
    InputFeed::KeyDown(Key::Backspace);
    InputFeed::KeyUp(Key::Backspace);
    InputFeed::Type("c");
    std::string seen;
    for (int frame = 0; frame < 6; ++frame) {
        InputFeed::BeginFrame();
        // Text that shared a frame with a key press would be lost here, so the result also proves
        // they come apart. The second KeyDown without a KeyUp counts as another press.
        seen += Input::WasKeyPressed(Key::Backspace) ? "<" : Input::TypedText();
    }
    EXPECT_EQ(seen, "ab<<c");
}

TEST_F(InputTest, LosingTheScreenLetsGoWithoutAClick)
{
    InputFeed::FingerDown(1, {1, 1});
    InputFeed::KeyDown(Key::PadA);
    InputFeed::BeginFrame();
    InputFeed::Cancel();
    // The finger really lifts after the cancel, and the touch must still be reported as cancelled.
    InputFeed::FingerUp(1, {1, 1});
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::WasPointerReleased());
    EXPECT_TRUE(Input::Touches()[0].isCancelled);
    EXPECT_FALSE(Input::IsKeyHeld(Key::PadA));
}

} // namespace
} // namespace engine
