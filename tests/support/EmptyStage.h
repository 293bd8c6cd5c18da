#pragma once

#include "battle/waves/Spawner.h"
#include "battle/waves/WaveController.h"
#include "game/GameController.h"

namespace outgrow {

/// Leaves the running battle without waves, and with a clock that never runs out.
inline void EmptyStage()
{
    for (const Ref<WaveController>& waves : Scene::FindAll<WaveController>())
        waves->SetEnabled(false);
    for (const Ref<Spawner>& spawner : Scene::FindAll<Spawner>())
        spawner->Owner().SetActive(false);
    GameController::rawTime_ExternalExtender += 1e6f;
}

} // namespace outgrow
