#pragma once

#include "battle/ItemType.h"
#include "core/Engine.h"

namespace outgrow {

/// The running battle's state that belongs to no single actor: whether the ship is stuck, its boosters, the exit doors,
/// the size that has been drained from it, the last seconds' countdown, and a few facts for the result screen.
class BattleManager : public Behaviour {
    COMPONENT(BattleManager, Behaviour, scoreItemTarget, openingDoorUiImage, last10secLabel, boosterDescs)

    /// One kind of booster, and its badge on the battle display.
    struct BoosterDesc {
        ItemType boostType = ItemType::None;
        Ref<CanvasGroup> cnvsGrp;
        Ref<Image> timerImg;
        Ref<Image> iconImg;
        float leftTime = 0;
        RoutineHandle timer;

        FIELDS(boostType, cnvsGrp, timerImg, iconImg, leftTime)
    };

    static constexpr int WINNING_STREAK_MAX_NUM = 16;
    static inline Ref<BattleManager> Instance;

    /// Where fund cubes and the idle target's payouts fly to.
    Ref<Object> scoreItemTarget;
    /// The gauge that an exit door shows over itself while the ship unlocks it.
    Ref<Image> openingDoorUiImage;
    bool isBossInPlay = false;
    bool isHighScorePlay = false;
    /// The battle is nearly over, so flowers come, one of which may carry a way home.
    bool isFlowerTime = false;
    int startedZoneIndex_Battle = -1;
    /// The door items count themselves.
    int openedDoorNum = 0;

    void Awake() override;
    void Update() override;

    /// In battle, not paused, and not in the warm-up pass.
    static bool IsInBattleNow();
    static bool HasKilledLastBoss();
    bool HasReturnedAlive() const { return hasReturnedAlive; }
    bool HasStuckInProgress() const { return hasStuck; }

    // Both take the time as the clock shows it.
    void SetLast10SecText(float leftTime);
    void SetFlowerTime(float leftTime) { isFlowerTime = leftTime < currentFlowerTime; }

    /// Shrinks the ship until the next area. A ship with nothing left to lose loses the battle.
    void DrainSize();
    bool HasBeenDrainedSize() const { return drainedSize > 0; }

    /// Keeps the worth of cubes that were never collected, for the next drop.
    void DepositFund(double fund);
    double WithdrawPooledFund() { return std::exchange(pooledFund, 0); }

    // Boosters (BattleManagerBoosters.cpp)
    /// Prolongs one that is running.
    void StartBooster(ItemType boostType);
    bool IsShieldActive() const;

    // Exit doors (BattleManagerDoors.cpp)
    bool IsExitDoorOpen() const { return openedDoorNum > 0; }
    bool CanBuildDoor() const;
    /// True while an enemy carries a door.
    void SetBuildingDoorStatus(bool isActive);
    void RestartBuildingDoorAfterClosing();
    /// Opens a door that rides on `parent`, a boss's explosion.
    void SetExitDoorOn(Ref<Object> parent, bool isFlowerDoor);
    void SetVfxOnFlowerDoor(Ref<Object> door);
    void ReturnHome();

    void OnStartBattle();
    void OnEnterArea();
    void OnExit_GameState_Battle() { last10secLabel->SetEnabled(false); }
    void OnExitUniverse() { pooledFund = 0; }

private:
    void CheckStack();
    void InitFlowerTime();
    void RecoverDrainedSize();

    void InitBoost();
    Routine BoosterTimer(size_t index);
    void DrawBoosterTimers();

    Routine IenumRestartBuildingDoor(int sector);

    Ref<Label> last10secLabel;
    std::vector<BoosterDesc> boosterDescs;

    bool hasReturnedAlive = false;
    bool hasStuck = false;
    /// Seconds for which the zone's progress has stayed at `prevProgress` percent.
    float stackWait = 0;
    int prevProgress = 0;
    double pooledFund = 0;
    Color last10SecLabelColor;
    Tween countdownFade;
    int prevCount = 0;
    int drainedSize = 0;
    float currentFlowerTime = 0;
    bool isBuildingDoor = false;
    RoutineHandle coRestartBuilding;
};

} // namespace outgrow
