#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The way into a new universe: a gate opens and gives up one star for each step of the universe's rarity, and the
/// ship flies through it. Stars and ship finish their flight in the main menu.
class WarpEffect : public Behaviour {
    COMPONENT(WarpEffect, Behaviour, warpGate, playerIcon)

    /// Ends when the ship has passed the gate.
    Routine GeneratingUnivFX(int seed);

private:
    Routine ReleaseStars(int seed, Ref<Object> gate);
    Routine FlyThrough(Ref<Object> gate);
    void CycleHue(Ref<Object> gate, float cycleFT);

    /// Templates.
    Ref<Object> warpGate, playerIcon;

    RoutineHandle coKp;
};

} // namespace outgrow
