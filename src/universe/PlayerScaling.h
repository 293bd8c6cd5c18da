#pragma once

#include "game/controller/ControllerState.h"

namespace outgrow {

/// Eases the ship's scale towards what its size level and the sector call for.
class PlayerScaling : public ControllerState {
public:
    /// What the last check saw.
    static inline int prevPlayerSizeLevel = 0;
    static inline int prevSecNum = -1;
    static inline bool isFirstScaleChangeInThisBattle = true;

    // TODO(universe): scale the ship.
    static void ScalePlayer() {}
};

} // namespace outgrow
