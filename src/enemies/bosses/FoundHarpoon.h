#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Shows off a harpoon that a goal boss has left: it loops across the screen until a tap, flies into the ship, and is
/// destroyed. It is added to the model, so that it can outlast the boss's fall.
class FoundHarpoon : public Behaviour {
    COMPONENT(FoundHarpoon, Behaviour)

    void Start() override { Run(Present()); }

private:
    Routine Present();
    Routine LoopUntilTapped();
    Routine FlyToShip();
};

} // namespace outgrow
