#pragma once

#include "core/PrefabAtlas.h"
#include "enemies/Enemy.h"
#include "enemies/movement/Mover.h"
#include "player/PlayerController.h"
#include "tests/support/EmptyStage.h"
#include "tests/support/GameTest.h"

namespace outgrow {

/// A battle without waves, whose clock never runs out, and whose ship holds its fire at `shipPlace`.
class ArenaTest : public GameTest {
protected:
    static constexpr Vec3 shipPlace{0, 0, -2};

    ArenaTest()
    {
        GameController::gameProgress.isNoTouchSlow = false;
        LaunchBattle();
        EmptyStage();
        PlayUntil([] { return !Ship().IsInvincible(); });
        Ship().SetFireArmsActive(false);
        Ship().Owner().SetPosition(shipPlace);
        arena = Scene::Create("Arena");
        // Where a sector's pivot stands.
        arena->SetPosition({0, 0, GameController::stageBoundary.bottom});
    }

    static PlayerController& Ship() { return *PlayerController::Instance; }

    /// Facing down the screen, and staying where it is put. It sets itself up in the next frame.
    Ref<Enemy> Place(EnemiesTag tag, Vec3 position = {3, 0, 10}, EnemyRank rank = EnemyRank::Normal)
    {
        const auto enemy = PrefabAtlas::SpawnWithParent<Enemy>(arena, tag);
        enemy->myRank = rank;
        enemy->Owner().Require<Mover>().SetEnabled(false);
        enemy->Owner().SetPosition(position);
        enemy->Owner().SetEulerAngles({0, 180, 0});
        return enemy;
    }

    /// Moves to the boss map of a zone in another universe, with a ship that has grown to match.
    static void Visit(int universe, int goal, int zone)
    {
        GameController::universeNumber_Univ = universe;
        GameController::goalMetasectorIndex_Univ = goal;
        GameController::sectorIndex = (zone + 1) * GameController::bossSectorInterval_Univ;
        GameController::playerSizeLevel_InBattle = (zone + 1) * GameController::myPow_Unv[POW_TYPE::Size].neededLv;
        GameController::ResetDifficulty_Univ();
    }

    /// Visits the first universe whose zone has that difficulty, and for which `isWanted` holds.
    static bool Find(ZoneDifficulty difficulty, int goal, int zone, const std::function<bool()>& isWanted = {})
    {
        for (int universe = 1; universe < 20'000; ++universe) {
            Visit(universe, goal, zone);
            if (GameController::Difficulty_Msec() == difficulty && (!isWanted || isWanted()))
                return true;
        }
        return false;
    }

    Ref<Object> arena;
};

} // namespace outgrow
