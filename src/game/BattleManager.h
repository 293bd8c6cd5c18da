#pragma once

#include "game/GameController.h"

namespace outgrow {

/// The running battle's state that belongs to no single actor.
class BattleManager : public Behaviour {
    COMPONENT(BattleManager, Behaviour)

    static inline Ref<BattleManager> Instance;
    void Awake() override { Instance = this; }

    // TODO(game): a stand-in, with only what the game flow calls.
    bool isHighScorePlay = false;

    bool isFlowerTime = false;

    bool CanBuildDoor() const { return false; }
    bool IsShieldActive() const { return false; }
    bool HasStuckInProgress() const { return false; }
    void SetLast10SecText(float /*leftTime*/) {}
    void SetFlowerTime(float /*leftTime*/) {}
    void OnStartBattle() {}
    void OnEnterArea() {}
    void OnExit_GameState_Battle() {}
    void OnUniverseCleared() {}
    void OnExitUniverse() {}
    static bool IsInBattleNow()
    {
        return GameController::gameState == GAME_STATE::Battle && !GameController::hasBattlePaused &&
               !GameController::isWarmingUpApp;
    }
    bool isBossInPlay = false;
    void SetBuildingDoorStatus(bool /*isBuilding*/) {}
    void SetVfxOnFlowerDoor(Object& /*door*/) {}
    void SetExitDoorOn(Object& /*place*/, bool /*isFlowerDoor*/) {}
    double WithdrawPooledFund() { return 0; }
    void DrainSize() {}
};

} // namespace outgrow
