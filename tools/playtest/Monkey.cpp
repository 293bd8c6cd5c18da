/*
 * Drives a running session with random input until its time is up or the game quits. Each act
 * draws a number to choose the kind of input, sends it and lets some frames pass. About once per
 * second of game time the labels and controls on screen are hashed, and a hash that stays the same
 * for too long fails the run. The choices are drawn from one generator, so an added or removed
 * draw changes everything a seed plays after it.
 */
#include "playtest/Monkey.h"

#include "engine/input/InputFeed.h"
#include "engine/ui/ScreenSurvey.h"
#include "playtest/Line.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int framesPerSecond = HeadlessSession::framesPerSecond;
/// Longer than any battle, story or wait that the game asks the player to sit through.
constexpr int standstillFrames = 5 * 60 * framesPerSecond;
constexpr int maxIdleFrames = 90;
constexpr int maxDragFrames = 40;
constexpr int maxBackgroundMinutes = 12 * 60;
/// A clock that a player sets back a day, or that jumps ahead by up to three.
constexpr int earliestClockJumpMinutes = -24 * 60;
constexpr int latestClockJumpMinutes = 3 * 24 * 60;

const Key padKeys[] = {
    Key::PadStart,         Key::PadA,           Key::PadB,           Key::PadX, Key::PadY, Key::PadLeftShoulder,
    Key::PadRightShoulder, Key::PadLeftTrigger, Key::PadRightTrigger};

} // namespace

double Monkey::Play(double seconds)
{
    // The session counts frames from launch, so the monkey may start well above 0 when other steps
    // came first.
    const int start = session.FramesRun();
    const int end = start + int(seconds * framesPerSecond);
    lastSignature = ScreenSignature();
    lastChangeFrame = lastWatchFrame = start;
    while (session.FramesRun() < end && !session.device.IsQuitting()) {
        Act();
        if (session.FramesRun() - lastWatchFrame >= framesPerSecond)
            WatchForAStandstill();
    }
    // An earlier act may have left the stick tilted, and later steps must not inherit that.
    InputFeed::SetStick({});
    // The last act is not cut short at the limit, so this can be a little more than was asked for;
    // it is less when the game quits.
    return double(session.FramesRun() - start) / framesPerSecond;
}

void Monkey::Act()
{
    // Most presses go to what the screen offers, as a curious player's would.
    const int roll = Below(100);
    // The bounds are running totals: 40 in 100 acts tap a control, 12 tap anywhere, 10 drag. A
    // roll of 88 or 89 while no text is being taken falls through to `Background`, and 95 to 99
    // only wait.
    if (roll < 40)
        TapSomething();
    else if (roll < 52)
        session.Tap(AnyPoint());
    else if (roll < 62)
        session.Drag(AnyPoint(), AnyPoint(), 1 + Below(maxDragFrames));
    else if (roll < 72)
        session.PressKey(Key::Back);
    else if (roll < 84)
        PressPad();
    else if (roll < 88)
        InputFeed::SetStick({float(Below(201) - 100) / 100, float(Below(201) - 100) / 100});
    else if (roll < 90 && session.device.isTakingText)
        InputFeed::Type(std::string(1 + Below(12), char('a' + Below(26))));
    else if (roll < 93)
        Background();
    else if (roll < 95) {
        // `Below` stops one short of its bound, so the jump lies between -1440 and 4319 minutes.
        const int minutes = earliestClockJumpMinutes + Below(latestClockJumpMinutes - earliestClockJumpMinutes);
        session.device.clock = session.device.clock.AddMinutes(minutes);
    }
    session.RunFrames(Below(maxIdleFrames));
}

void Monkey::TapSomething()
{
    const std::vector<ScreenSurvey::PressableControl> controls = ScreenSurvey::Controls();
    // `Below` divides by its bound, so it must not be given an empty list's size.
    if (controls.empty())
        session.Tap(AnyPoint());
    else
        session.Tap(controls[Below(int(controls.size()))].point);
}

void Monkey::PressPad()
{
    // About one pad act in 40 unplugs the pad, with the stick centred first. A later pad act plugs
    // one in again.
    if (Below(40) == 0) {
        InputFeed::SetStick({});
        InputFeed::SetPads({});
        return;
    }
    if (Input::PadNames().empty())
        InputFeed::SetPads({"Monkey pad"});
    session.PressKey(padKeys[Below(int(std::size(padKeys)))]);
}

void Monkey::Background()
{
    session.App().Suspend();
    // In the background only the clock moves, so a long absence costs no more than a short one.
    session.device.clock = session.device.clock.AddMinutes(Below(maxBackgroundMinutes));
    // At least one frame passes between the suspend and the resume.
    session.RunFrames(1 + Below(maxIdleFrames));
    session.App().Resume();
}

size_t Monkey::ScreenSignature() const
{
    std::string text;
    for (const ScreenSurvey::VisibleLabel& label : ScreenSurvey::Labels())
        text += label.text + '\n';
    // Only the labels lose their digits: the control names are added afterwards, so a digit in a
    // name still counts.
    std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
    for (const ScreenSurvey::PressableControl& control : ScreenSurvey::Controls())
        text += control.object->name + '\n';
    return std::hash<std::string>()(text);
}

void Monkey::WatchForAStandstill()
{
    // `Play` measures the next second from this frame, whether or not the screen has changed.
    const int frames = lastWatchFrame = session.FramesRun();
    if (const size_t signature = ScreenSignature(); signature != lastSignature) {
        lastSignature = signature;
        lastChangeFrame = frames;
    } else if (frames - lastChangeFrame > standstillFrames) {
        std::string controls;
        for (const ScreenSurvey::PressableControl& control : ScreenSurvey::Controls())
            controls += " " + control.object->name;
        Fail("the screen has not changed for {} seconds of random input, at {:.0f} seconds; it offers:{}",
             standstillFrames / framesPerSecond, double(frames) / framesPerSecond, controls);
    }
}

glm::vec2 Monkey::AnyPoint()
{
    return {float(Below(session.device.ScreenSize().x)), float(Below(session.device.ScreenSize().y))};
}

} // namespace playtest
