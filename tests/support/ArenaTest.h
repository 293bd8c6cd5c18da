#pragma once

#include "battle/waves/Spawner.h"
#include "battle/waves/WaveController.h"
#include "core/UtilityTool.h"
#include "enemies/Enemy.h"
#include "player/PlayerWeapon.h"
#include "tests/support/GameTest.h"

namespace outgrow {

/// A battle with nothing in it but what the test brings: the ship holds its fire and cannot be hit, and the clock never
/// runs out.
class ArenaTest : public GameTest {
protected:
    ArenaTest()
    {
        LaunchBattle();
        GameController::pWeapon->SetEnabled(false);
        GameController::player->ForEachInChildren<Collider>([](Collider& hull) { hull.SetEnabled(false); });
        GameController::AbortAllSectors();
        for (const Ref<Spawner>& spawner : Scene::FindAll<Spawner>())
            spawner->Owner().SetActive(false);
        Play(3);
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
        std::erase_if(enemies, [](Ref<Enemy> enemy) { return !UtilityTool::IsInBoundary(enemy->Owner().Position(), 0); });
        return enemies;
    }

    /// Runs at full speed until the condition holds, for at most that long.
    bool Play(float seconds, const std::function<bool()>& isDone = [] { return false; })
    {
        constexpr int abovePlayersPriority = 100;
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
            GameController::SetTimeScale(1, abovePlayersPriority);
            GameController::rawTime_ExternalExtender = Time::Delta();
            RunFrames(1);
            if (isDone())
                return true;
        }
        return false;
    }
};

} // namespace outgrow
