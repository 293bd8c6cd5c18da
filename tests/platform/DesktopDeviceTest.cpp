/*
 * Runs the desktop device with a real window on a virtual display. Mouse and keyboard input comes
 * from xdotool, gamepads are SDL's virtual joysticks, and links are files in the data folder. All
 * of this arrives some time after it is sent, so most tests pump events and run frames until the
 * expected state shows. The last test hands control to the device's own loop instead.
 */
#include "platform/desktop/DesktopDevice.h"

#include "engine/Application.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Time.h"
#include "platform/desktop/LinkInbox.h"
#include "platform/headless/TemporaryFolder.h"
#include "tests/support/Shell.h"
#include "tests/support/VirtualDisplay.h"

#include <algorithm>
#include <fstream>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

class DesktopDeviceTest : public testing::Test {
protected:
    /// Runs xdotool's commands with the window as "%1".
    static void Xdotool(std::string_view commands)
    {
        // The name is matched from start to end, so that no other window is found. A failed
        // assertion leaves only this helper: the test is marked as failed but goes on.
        ASSERT_EQ(RunShell(fmt::format("xdotool search --name '^Test window$' {}", commands)).exitCode, 0);
    }

    // Looks after every single frame, because a press or a release is reported for one frame only.
    // It gives up after 2000 frames, which at 5 ms of sleep each take at least 10 seconds.
    bool Eventually(const std::function<bool()>& condition)
    {
        for (int frame = 0; frame < 2000; ++frame) {
            device.PumpEvents();
            application.RunFrame(1.0f / 60);
            if (condition())
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    void RunFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            device.PumpEvents();
            application.RunFrame(1.0f / 60);
        }
    }

    static bool IsPointerAt(glm::vec2 position) { return glm::distance(Input::PointerPosition(), position) < 0.01f; }

    static void PushWindowEvent(SDL_WindowEventID id)
    {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = Uint8(id)}};
        SDL_PushEvent(&event);
    }

    // The order matters: the device opens its window on the display and keeps its files in the
    // folder, so both are made before it and destroyed after it.
    VirtualDisplay display;
    TemporaryFolder data;
    DesktopDevice device{"Test window", data.Path()};
    Application application;
};

TEST_F(DesktopDeviceTest, TheMouseIsAFingerAtEveryWindowSize)
{
    EXPECT_EQ(device.ScreenSize(), glm::ivec2(540, 960));
    Xdotool("mousemove --window %1 100 200 mousedown 1");
    ASSERT_TRUE(Eventually([] { return Input::WasPointerPressed(); }));
    // The window counts y downwards and the game counts it upwards: 960 - 200 = 760, and below 960
    // - 500 = 460.
    EXPECT_TRUE(IsPointerAt({100, 760}));
    Xdotool("mousemove --window %1 300 500");
    EXPECT_TRUE(Eventually([] { return Input::IsPointerHeld() && IsPointerAt({300, 460}); }));
    // The right button is a pointer of its own, pressed here while the left one is still held.
    Xdotool("click 3");
    EXPECT_TRUE(Eventually([] { return Input::WasPointerPressed(Input::secondaryPointer); }));
    Xdotool("mouseup 1");
    EXPECT_TRUE(Eventually([] { return Input::WasPointerReleased(); }));

    // The picture keeps its shape of 9 to 16, so a height of 800 gives a width of 450 and a margin
    // of (1000 - 450) / 2 = 275 on either side. The click at 500, 100 therefore lands at 500 - 275
    // = 225 and 800 - 100 = 700.
    Xdotool("windowmove %1 0 0 windowsize %1 1000 800");
    ASSERT_TRUE(Eventually([&] { return device.ScreenSize() == glm::ivec2(450, 800); }));
    Xdotool("mousemove --window %1 500 100 click 1");
    EXPECT_TRUE(Eventually([] { return Input::WasPointerPressed() && IsPointerAt({225, 700}); }));

    // Nine sixteenths of one pixel must not become a width of 0.
    Xdotool("windowsize %1 1 1");
    EXPECT_TRUE(Eventually([&] { return device.ScreenSize() == glm::ivec2(1, 1); }));
}

TEST_F(DesktopDeviceTest, TheKeyboardTypesAndGoesBack)
{
    device.SetTextInput(true);
    Xdotool("windowfocus --sync %1");
    // The keys below go to whichever window has the focus, so they must not be sent before it has
    // arrived.
    ASSERT_TRUE(Eventually([] { return SDL_GetKeyboardFocus() != nullptr; }));
    RunShell("xdotool key q Escape");
    EXPECT_TRUE(Eventually([] { return Input::TypedText() == "q"; }));
    EXPECT_TRUE(Eventually([] { return Input::WasKeyPressed(Key::Back); }));
}

TEST_F(DesktopDeviceTest, AGamepadIsPluggedInUsedAndPulledOut)
{
    // The pads already plugged in arrive once they are looked for, after the first picture.
    RunFrames(Time::firstPictureFrame + 1);
    // The machine may have gamepads of its own, so the test compares with their number and not
    // with zero.
    const size_t otherPads = Input::PadNames().size();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_TRUE(Eventually([&] { return Input::PadNames().size() > otherPads; }));
    // Attaching gives a device index, while an open joystick is found by its instance number.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // About 6 percent of the way, which has to count as a stick at rest.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 2000);
    EXPECT_TRUE(Eventually([] { return Input::WasKeyPressed(Key::PadA); }));
    EXPECT_EQ(Input::Stick(), glm::vec2(0));

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    // SDL's lowest value means up, which the game reports as a positive y.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    EXPECT_TRUE(Eventually([] { return Input::IsKeyHeld(Key::PadRightTrigger) && Input::Stick().y > 0.99f; }));

    // The pad is pulled out with its button, trigger and stick still engaged. No release will come
    // from it, so the device has to let go of them itself.
    SDL_JoystickDetachVirtual(index);
    EXPECT_TRUE(Eventually([&] { return Input::PadNames().size() == otherPads && !Input::IsKeyHeld(Key::PadA); }));
    EXPECT_EQ(Input::Stick(), glm::vec2(0));
    device.Vibrate();
}

// The first picture does not wait for the gamepads to be looked for: one plugged in before it arrives after it.
TEST_F(DesktopDeviceTest, AGamepadPluggedInBeforeTheFirstPictureArrivesAfterIt)
{
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    RunFrames(Time::firstPictureFrame);
    EXPECT_TRUE(Input::PadNames().empty());
    // Counted by name, so that other pads do not matter, and exactly once, so that a pad announced
    // twice would fail.
    EXPECT_TRUE(Eventually([] { return std::ranges::count(Input::PadNames(), "Virtual Controller") == 1; }));
    SDL_JoystickDetachVirtual(index);
}

TEST_F(DesktopDeviceTest, ALinkLeftByASecondCopyArrives)
{
    std::string received;
    // The addresses are joined together, so a link that is delivered twice would not match.
    device.SetLinkHandler([&](const std::string& address) { received += address; });
    ASSERT_TRUE(LinkInbox::Post(data.Path(), "https://example.org/?giftCode=a+b/c="));
    EXPECT_TRUE(Eventually([&] { return received == "https://example.org/?giftCode=a+b/c="; }));
    EXPECT_TRUE(LinkInbox::Collect(data.Path()).empty());

    // An inbox that others could write to is not read, until the game makes it private again.
    const std::filesystem::path inbox = data.Path() / "links";
    std::filesystem::permissions(inbox, std::filesystem::perms::all);
    std::ofstream(inbox / "planted") << "https://example.org/?giftCode=x";
    EXPECT_TRUE(LinkInbox::Collect(data.Path()).empty());
    // Posting makes the folder private again. The file that was passed over is still there, so the
    // next collection finds both.
    ASSERT_TRUE(LinkInbox::Post(data.Path(), "b"));
    EXPECT_EQ(std::filesystem::status(inbox).permissions(), std::filesystem::perms::owner_all);
    EXPECT_EQ(LinkInbox::Collect(data.Path()).size(), 2u);
}

TEST_F(DesktopDeviceTest, AMinimisedGameRunsNoFramesAndStillHearsSigterm)
{
    int frames = 0;
    // Queues itself again on every call, so it runs once per frame. The type is written out
    // because the lambda has to refer to itself by name.
    std::function<void()> countFrame = [&] {
        if (++frames == 3)
            PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        // The minimising takes hold after this fourth frame. Frames that still ran would raise the
        // count during the 300 ms before the signal, and without an answer to the signal Run would
        // not return. The timer fires once, since kill gives 0 on success.
        if (frames == 4)
            SDL_AddTimer(300, [](Uint32, void*) { return Uint32(kill(getpid(), SIGTERM)); }, nullptr);
        device.AnswerLater(countFrame);
    };
    device.AnswerLater(countFrame);
    device.Run(application);
    EXPECT_EQ(frames, 4);
}

} // namespace
} // namespace engine
