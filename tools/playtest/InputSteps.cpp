#include "engine/input/InputFeed.h"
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

} // namespace

glm::vec2 Playtest::PointIn(Line& line) const
{
    const float x = line.Number();
    return {x, float(device.ScreenHeight()) - line.Number()};
}

void Playtest::ScreenStep(Line&)
{
    Fail("not yet"); // TODO
}

void Playtest::TapStep(Line& line)
{
    Tap(PointIn(line));
}

void Playtest::DragStep(Line& line)
{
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
        InputFeed::SetStick({});
        InputFeed::SetPads({});
        return;
    }
    if (!padButtons.contains(name))
        Fail("a pad has no button \"{}\"", name);
    ConnectPad();
    PressKey(padButtons.at(name));
}

void Playtest::StickStep(Line& line)
{
    const glm::vec2 stick{line.Number(), line.Number()};
    ConnectPad();
    InputFeed::SetStick(glm::clamp(stick, -1.0f, 1.0f));
}

void Playtest::ConnectPad()
{
    if (!Input::PadNames().empty())
        return;
    InputFeed::SetPads({"Playtest pad"});
    RunSeconds(secondsToNoticePad);
}

} // namespace playtest
