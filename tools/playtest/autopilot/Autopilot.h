#pragma once

#include "playtest/autopilot/Fingers.h"
#include "playtest/autopilot/Flying.h"
#include "playtest/autopilot/MenuPlay.h"

namespace playtest {

struct Logbook;

/// An ordinary player. It reads the game only for what the screen shows, and acts only through real input.
class Autopilot {
public:
    Autopilot(Logbook& logbook, bool spends) : logbook(logbook), menus(fingers, spends) {}

    /// Sends the input for the coming frame. Fails when it has found no way on for a long time.
    void Update();

private:
    Logbook& logbook;
    Fingers fingers;
    Flying flying{fingers};
    MenuPlay menus;
    int frame = 0;
    int lastBattleFrame = 0;
};

} // namespace playtest
