#include "playtest/Playtest.h"

namespace playtest {

void Playtest::UniverseStep(Line& line)
{
    // TODO: ask the game to generate this universe, once it can.
    Fail("the game cannot generate universe {} yet", line.Integer());
}

void Playtest::AutopilotStep(Line& line)
{
    const std::string state = line.Word();
    if (state == "off")
        autopilot = nullptr;
    else if (state == "on")
        Fail("there is no autopilot yet"); // TODO: set `autopilot`, once there is a game to play.
    else
        Fail("the autopilot is either on or off");
}

} // namespace playtest
