#pragma once

#include "game/controller/BattleState.h"
#include "game/controller/FlowState.h"
#include "game/controller/PlayerRecords.h"
#include "game/controller/SceneLinks.h"
#include "game/controller/UniverseState.h"

namespace outgrow {

class GameController;

/// The state that all of the controller's concerns share. Each concern derives from this, and reaches the others, and
/// `Run`, through `Instance`.
struct ControllerState : FlowState, UniverseState, BattleState, PlayerRecords, SceneLinks {
    static inline Ref<GameController> Instance;
};

} // namespace outgrow
