#pragma once

#include "core/UtilityTool.h"
#include "game/BattleManager.h"
#include "tests/enemies/ArenaTest.h"

namespace outgrow {

/// An arena for whole waves, in which the ship cannot be hit.
class SpawnerArenaTest : public ArenaTest {
protected:
    SpawnerArenaTest()
    {
        Ship().Owner().ForEachInChildren<Collider>([](Collider& hull) { hull.SetEnabled(false); });
        // As if a door were on its way already, so that no flower brings one that could end the battle.
        BattleManager::Instance->SetBuildingDoorStatus(true);
        RunSeconds(GameController::ChangingSectorTime());
    }

    /// Stands in for a sector at its own size.
    static Object& NewPivot()
    {
        Object& pivot = Scene::Create("Pivot");
        pivot.SetPosition({0, 0, GameController::stageBoundary.bottom});
        return pivot;
    }

    /// Inactive, and in an even sector marked so that it comes out as its template has it.
    static Spawner& Place(SPAWNER_NAMES name)
    {
        Spawner& spawner = WaveController::GenerateSpawner(name);
        spawner.Owner().SetParent(&NewPivot(), Keep::LocalPose);
        spawner.isMirroredByYZPlane = true;
        return spawner;
    }

    static std::vector<Ref<Enemy>> EnemiesOnStage()
    {
        auto enemies = Scene::FindAll<Enemy>();
        std::erase_if(enemies,
                      [](Ref<Enemy> enemy) { return !UtilityTool::IsInBoundary(enemy->Owner().Position(), 0); });
        return enemies;
    }

    /// Runs until the condition holds, for at most that long.
    bool Play(float seconds, const std::function<bool()>& isDone)
    {
        return RunUntil(isDone, ToInt(seconds * framesPerSecond));
    }
};

} // namespace outgrow
