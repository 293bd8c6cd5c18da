/*
 * Turns the lines of a playtest into touches, typing, keys and pad input, and reports what is on
 * the screen. Lines give y from the top of the screen while the engine counts it from the bottom;
 * Describe and PointIn convert between the two, so a place that ScreenStep reports can be handed
 * back to a tap or a drag.
 */
#include "engine/input/InputFeed.h"
#include "engine/ui/ScreenSurvey.h"
#include "playtest/Monkey.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

using namespace engine;

const std::map<std::string, Key> padButtons = {
    {"start", Key::PadStart},
    {"a", Key::PadA},
    {"b", Key::PadB},
    {"x", Key::PadX},
    {"y", Key::PadY},
    {"lT", Key::PadLeftShoulder},
    {"rT", Key::PadRightShoulder},
    {"l2T", Key::PadLeftTrigger},
    {"r2T", Key::PadRightTrigger},
};

/// The game looks for a pad once a second.
constexpr float secondsToNoticePad = 1.1f;

/// As measured on a screenshot.
std::string Describe(const Box& box)
{
    // On a screen 960 high, a box whose upper edge is at 900 is reported at 60.
    const float top = float(Device::Current().ScreenHeight()) - box.max.y;
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", box.min.x, top, box.Size().x, box.Size().y);
}

/// Enough of an object's path to tell it from its namesakes, and to `tap` it by.
std::string NameOf(const Object& object)
{
    return object.Parent() ? object.Parent()->name + "/" + object.name : object.name;
}

std::string OnOneLine(std::string text)
{
    // The replacement holds no line break itself, so the search comes to an end.
    for (size_t at; (at = text.find('\n')) != text.npos;)
        text.replace(at, 1, "\\n");
    return text;
}

} // namespace

glm::vec2 Playtest::PointIn(Line& line) const
{
    const float x = line.Number();
    return {x, float(device.ScreenHeight()) - line.Number()};
}

void Playtest::ScreenStep(Line&)
{
    for (const ScreenSurvey::VisibleLabel& label : ScreenSurvey::Labels()) {
        // Without a word check no label is reported as untranslated.
        const std::vector<std::string> unknown =
            wordCheck ? wordCheck->Unknown(label.text) : std::vector<std::string>{};
        Say(fmt::format("label {} {} \"{}\"{}{}{}", NameOf(*label.object), Describe(label.box), OnOneLine(label.text),
                        label.overflows ? " OVERFLOWS" : "",
                        unknown.empty() ? "" : " UNTRANSLATED: ", fmt::join(unknown, " ")));
    }
    for (const ScreenSurvey::PressableControl& control : ScreenSurvey::Controls())
        Say(fmt::format("control {} {}", NameOf(*control.object), Describe(control.box)));
}

void Playtest::TapStep(Line& line)
{
    // An element of a list may be named by a bare number, so it takes two to make a point.
    if (Line ahead = line; NumberIn(ahead.Word()) && ahead.IsAtNumber()) {
        Tap(PointIn(line));
        return;
    }
    // The look ahead read from a copy, so the name is still whole here, spaces included. "100 60"
    // was a point; "3" alone arrives here as a name.
    const std::string name = line.Rest();
    const std::optional<ScreenSurvey::PressableControl> control = ScreenSurvey::FindControl(name);
    if (!control)
        Fail("a finger cannot press anything named {} now", name);
    Tap(control->point);
}

void Playtest::DragStep(Line& line)
{
    // Read in separate statements because the order in which a call's arguments are evaluated is
    // unspecified.
    const glm::vec2 from = PointIn(line);
    const glm::vec2 to = PointIn(line);
    Drag(from, to, line.Count());
}

void Playtest::TypeStep(Line& line)
{
    if (!device.isTakingText)
        Fail("nothing is taking text");
    InputFeed::Type(line.Rest());
    RunFrame();
}

void Playtest::BackStep(Line&)
{
    PressKey(Key::Back);
}

void Playtest::PadStep(Line& line)
{
    const std::string name = line.Word();
    if (name == "unplug") {
        // The stick is centred as well, so that no tilt is left for the next pad.
        InputFeed::SetStick({});
        InputFeed::SetPads({});
        return;
    }
    // Checked before connecting, so a misspelt button does not plug in a pad or spend time.
    if (!padButtons.contains(name))
        Fail("a pad has no button \"{}\"", name);
    ConnectPad();
    PressKey(padButtons.at(name));
}

void Playtest::StickStep(Line& line)
{
    // Braces evaluate from left to right, so x is read before y. The clamp works on each axis
    // alone: 2 and -0.5 become 1 and -0.5. The tilt stays after the step ends.
    const glm::vec2 stick{line.Number(), line.Number()};
    ConnectPad();
    InputFeed::SetStick(glm::clamp(stick, -1.0f, 1.0f));
}

void Playtest::ConnectPad()
{
    // A pad already noticed costs no time; otherwise the wait is a little over a second, or the
    // input that follows could come too early.
    if (!Input::PadNames().empty())
        return;
    InputFeed::SetPads({"Playtest pad"});
    RunSeconds(secondsToNoticePad);
}

} // namespace playtest

namespace playtest {

void Playtest::MonkeyStep(Line& line)
{
    const float seconds = line.Number();
    const auto seed = uint32_t(line.Integer());
    const double played = Monkey(*this, seed).Play(seconds);
    // Reports what Play returns, not the seconds asked for, and adds whether the game is quitting.
    Say(fmt::format("monkey={:.0f}{}", played, device.IsQuitting() ? " quit" : ""));
}

} // namespace playtest
