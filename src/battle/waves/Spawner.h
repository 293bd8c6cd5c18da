#pragma once

#include "core/BaseBehaviour.h"
#include "core/PoolTags.h"
#include "enemies/movement/MoverKinds.h"

namespace outgrow {

class Enemy;
class Mover;

/// One attack: it lets out up to three kinds of enemy, unit by unit and loop by loop, and tells each how to move. A
/// wave controller activates it, or an enemy carries it. Every unit is seeded afresh, so that a sector plays the same
/// on every device.
class Spawner : public BaseBehaviour {
    COMPONENT(Spawner, BaseBehaviour, enemyLists, isMixed, isCombinedEnemy, isGateKeeper, isEnemySpawner,
              isFlowerSpawner, isGenericBossSpawner, battleCoinNum, firstSpawnerTransform, startWaitFT, spawnWaitFT,
              loopCount, loopTailWaitFT, myVeclocity, isHomingPlayer, isMirroredByYZPlane, isTurnMirrorOnEachLoop,
              isRandomSpawnerPosOnEachLoop, spawnerPosInsideCirceRadius, formationType, formationWidth,
              enemyPosInsideCircleRadius, spawnRectangle, moveType, isPassingBy, faceDirection, faceRotationAnglePerFT,
              wayPointsType, wayPointsStoredInSpawner, pathDurationFT, moveEase, isArrayOnPath, seatWayPointIndex,
              initSpeed, speedMultiPlyLimit, accelation, accelPurpose, isRestPeriodically)

    /// One kind of enemy, and how many of it each loop holds.
    struct EnemyList {
        EnemiesTag name = EnemiesTag::None;
        int num = 0;
        bool isNoWeapon = false;
        bool isMidBoss = false;
        bool isAdamant = false;
        /// The zone's difficulty has given or taken its guns.
        bool isNoWeaponStatChanged = false;

        FIELDS(name, num, isNoWeapon, isMidBoss, isAdamant)
    };

    // Who comes

    static constexpr size_t mostLists = 3;
    /// They are spawned in this order.
    std::vector<EnemyList> enemyLists{EnemyList{}};
    /// Easy zones thin out every list, and not only the first.
    bool isMixed = false;
    /// The units of a loop are one body, of which the first is the head.
    bool isCombinedEnemy = false;
    /// Never scrolls off the screen, and holds the sector until its enemies are gone.
    bool isGateKeeper = true;
    /// Is carried by an enemy.
    bool isEnemySpawner = false;
    bool isFlowerSpawner = false;
    /// Takes its enemy and its movement from the boss generator.
    bool isGenericBossSpawner = false;
    /// For a coin box.
    int battleCoinNum = 0;
    /// The start of a chain of carried spawners, whose scale the brood does not inherit.
    Ref<Object> firstSpawnerTransform;

    // When

    float startWaitFT = 0;
    float spawnWaitFT = 0.25f;
    int loopCount = 1;
    float loopTailWaitFT = 0.5f;

    // Where

    /// Across and up the screen, in multiples of the scroll's speed, which it is added to.
    Vec2 myVeclocity{};
    bool isHomingPlayer = false;
    bool isMirroredByYZPlane = false;
    bool isTurnMirrorOnEachLoop = false;
    bool isRandomSpawnerPosOnEachLoop = false;
    float spawnerPosInsideCirceRadius = 2;
    FormationType formationType = FormationType::Default;
    int formationWidth = 1;
    float enemyPosInsideCircleRadius = 2;
    Vec2 spawnRectangle{};

    // How they move: see `Mover`

    MoveType moveType = MoveType::Default;
    bool isPassingBy = false;
    FaceDirection faceDirection = FaceDirection::MovingForward;
    float faceRotationAnglePerFT = 0;
    WayPointsType wayPointsType = WayPointsType::None;
    std::vector<Vec3> wayPointsStoredInSpawner;
    float pathDurationFT = 0;
    Ease moveEase = Ease::Unset;
    bool isArrayOnPath = false;
    int seatWayPointIndex = 0;
    float initSpeed = 1;
    float speedMultiPlyLimit = 1;
    float accelation = 1;
    AccelPurpose accelPurpose = AccelPurpose::Forward;
    bool isRestPeriodically = false;

    /// No longer holds up the next sector.
    bool isIdle = false;
    /// No longer holds up the next wave.
    bool isFinishedMainTask = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsForBoss() const { return Owner().tag == "ForBoss"; }
    /// The units of one loop.
    int TotalEnemyNum() const;
    /// A generic boss spawner names the boss that the zone gets before it is let in, since a flower queen waits for a
    /// quieter stage; the boss is paid for and met only when the spawner is let in.
    void NameGenericBoss();

private:
    /// Quickens every template's paths, spawning and free flight alike.
    static constexpr float speedAdjuster_gameBalance = 1.25f;

    /// One unit of one loop. The carriers are unit numbers, or -1 for none.
    struct Turn {
        int loop = 0;
        int unit = 0;
        int dropItemCarrier = -1;
        int doorCarrier = -1;
    };

    // Spawner.cpp
    void Mirror();
    void PlaceLoopParents();
    void Move();
    Routine Spawn();
    void LiftStartPoint();
    Routine WaitToBegin();
    Routine SpawnLoop(int loop);
    Routine Finish();
    Routine Watch();
    bool HasActiveUnits() const;
    void DetachFromWaveController();

    // SpawnerUnits.cpp
    void TakeWayPoints();
    void DrawLoopInScreen(int seed);
    void DrawRidgeLine();
    int DropItemCarrierId() const;
    int DoorCarrierId() const;
    const EnemyList& ListOf(int unit) const;
    Ref<Object> SpawnUnit(Turn turn);
    void HandOverTo(Mover& mover, Turn turn);
    void HandOverWayPoints(Mover& mover, Turn turn);
    Vec3 DrawDestination(int unit) const;
    void HandOverTo(Enemy& enemy, Turn turn);

    std::vector<Ref<Object>> loopParents;
    std::vector<Vec3> unitsDestinationCrdnt;
    /// Of the loop that is being spawned.
    Ref<Enemy> headOfCombined;
    Vec3 spawningWorldPosOfThisLoop{};
    bool isOnSpawningOfALoop = false;
    bool isGoingToFinishBoss = false;
    float initPathDurationFT = 0;
    float spawnWait = 0;
    float loopTailWait = 0;
};

} // namespace outgrow
