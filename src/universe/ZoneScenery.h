#pragma once

#include "game/controller/ControllerState.h"

namespace outgrow {

/// The controller's backdrops: what each zone shows behind the battle.
class ZoneScenery : public ControllerState {
public:
    FIELDS(bgCamera)

    static inline Color bgCamBGColor = Balance::BG_COLOR;
    /// The backdrop is to be rebuilt even if it is there already.
    static inline bool isGoingToRepaintCutBg = false;
    static inline Ref<Camera> bgCamera;

    // TODO(universe): the backdrops.
    static bool IsAnyCutBgPrefab(int /*zone*/) { return false; }
    static bool ShouldTurnIntoGhost(int /*zone*/) { return true; }
};

} // namespace outgrow
