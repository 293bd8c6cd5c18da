#pragma once

#include "engine/content/Fields.h"

namespace playtest {

/// What the autopilot has lived through, for scripts to read as the probe `logbook`. It also writes a line about each
/// battle.
struct Logbook {
    /// Real seconds from the launch to the result, without pauses.
    float lastBattleSeconds = 0;
    int battles = 0;
    /// Those after which the fund paid for no power-up.
    int fruitlessBattles = 0;
    /// The most of them in a row.
    int longestDrought = 0;

    FIELDS(lastBattleSeconds, battles, fruitlessBattles, longestDrought)

    /// Call it once a frame. True when a battle has just ended.
    bool Update();

private:
    void CloseEntry();

    bool isInBattle = false;
    int startSector = 0, lastSector = 0, hitsBefore = 0;
    int drought = 0;
};

} // namespace playtest
