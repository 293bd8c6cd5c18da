#pragma once

#include "core/BaseBehaviour.h"
#include "enemies/movement/MoverKinds.h"

namespace outgrow {

class Enemy;

/// Moves one enemy: along a path, by steering, as a drifting rock or as part of a ridge. It also tells the controller
/// whether the enemy is on the screen, and puts away one that never came or has passed by.
///
/// Formation coordinates lie in the frame of the enemy's parent, in units of the sector's scale; +z is the way that the
/// formation faces.
class Mover : public BaseBehaviour {
    COMPONENT(Mover, BaseBehaviour, defaultMoveType, faceDirection, initSpeed, speedMultiPlyLimit, accelation,
              appearingLimitFT)

    using MOVE_TYPE = MoveType;
    using WAYPOINTS_TYPE = WayPointsType;
    using FORMATION_TYPE = FormationType;
    using FACE_DIRECTION_FREEMOVE = FaceDirection;
    using ACCEL_PURPOSE = AccelPurpose;

    /// After the enemy, which takes its size before it moves, and must still be in its place when it is disabled.
    static constexpr int executionOrder = 1;

    // A spawner writes these before the first update. What it leaves alone stays from the last use.

    /// The spawner's loop, and the enemy's place in it.
    int teamID = -1;
    int unitID = -1;
    MoveType defaultMoveType = MoveType::Default;
    bool isMirroredByYZPlane = false;
    /// Goes back to the pool once it has crossed the screen.
    bool isPassingBy = false;
    FaceDirection faceDirection = FaceDirection::MovingForward;
    /// 0 stands for the usual rate.
    float faceRotAnglePerFT = 0;

    FormationType myFormationType = FormationType::Follow;
    int formationWidth = 1;
    /// The place in those formations that the spawner lays out.
    Vec3 destinationCrdnt{};

    /// In formation coordinates.
    std::vector<Vec3> initLocalWayPoints;
    /// The way point being steered to, or the seat of an array path.
    int targetWpIndex = -1;
    /// Seconds for one round of the path, at the sector's scale 1.
    float pathDuration = 0;
    Ease moveEase = Ease::Unset;
    /// Flies to its seat in the formation, hovers there and returns.
    bool isArrayOnPath = false;
    /// Extra seconds at the seat, while the rest of the array arrives.
    float waitArrayCompletion = 0;

    float initSpeed = 0;
    /// The top speed, as a multiple of `initSpeed`.
    float speedMultiPlyLimit = 1;
    float accelation = 0;
    AccelPurpose accelPurpose = AccelPurpose::Forward;
    WayPointsType wayPointsType = WayPointsType::None;
    bool isRestPeriodically = false;

    void Awake() override;
    void OnEnable() override { isFirstTimeAfterEnabled = true; }
    void OnDisable() override;
    void Update() override;

    /// In these formations each enemy appears in a place of its own, and so gives its own warning.
    static bool IsNeedSpawnVfxForMe(FormationType ftype);

    Vec3 GetLocalFormationPos() const;
    Vec3 GetScreenPosFromFormationPos(Vec3 frmPos) const;

private:
    using Step = void (Mover::*)();
    struct Movement {
        Step start = nullptr;
        Step update = nullptr;
    };

    // Mover.cpp
    static int VaryByBattle(int seed);
    void InitializeOnEnable();
    void SetDoorCarrierMove();
    Movement ChooseMovement() const;
    Vec3 PlaceInFormation() const;
    Vec3 RidgeLineGoal() const;
    void TakeFormationPos();
    void WarnOfAppearance() const;
    void BossAdditionalMove();
    void CalmBody();
    void CheckAppearedInScreen();
    bool IsThisWorking();
    float WorldScale() const { return Owner().WorldScale().x; }
    float RootScale() const { return Owner().Root().LocalScale().x; }
    const Object& Parent() const { return *Ref<Object>(Owner().Parent()); }

    // MoverSteering.cpp
    void FreeMoveStart();
    void FreeMoveUpdate();
    void InitializeAccelPurpose();
    Vec3 NextSteeringDirection();
    Vec3 GetFormationAdjustedHomingPos(Vec3 orgPos) const;
    bool ShouldRest() const;
    void FreeMoveWayPointsStart();
    void FreeMoveWayPointsUpdate();
    void TargetNextWayPoint();
    bool HasReachedGoal(Vec3 toTarget) const;
    float GetSlowDownedAccelRatioValue01(Vec3 toTarget) const;
    bool IsDragonFlyBoss() const;
    void Accelerate(Vec3 acceleration);
    void FaceAndBank(float bank);
    Quat GetFaceRotation() const;
    void LimitScrollDown();
    void AsteroidStart();
    void AsteroidUpdate();
    void RidgeLineUpdate();

    // MoverPaths.cpp
    void PathStart();
    void MoveOnPath();
    void LayOutWayPoints(bool hasParentMoved);
    void SplitAtSeat(bool hasParentMoved);
    PathOptions PathFacing() const;
    void AddArrayFlight(Sequence loop, float seconds);

    /// How long it may take to come onto the screen.
    float appearingLimitFT = 5;

    Ref<Enemy> enemyComponent;
    Ref<Body> rg;
    Ref<Object> targetT;
    Movement movement;
    bool isFirstTimeAfterEnabled = false;
    Vec3 formation_LocalPos{};
    /// The way that it faced, in the world, when it was spawned.
    Vec3 initLocalDirection{};

    bool isAppearedInScreen = false;
    bool isThisEnemyInBoundary = false;
    float appearinglimitTime = 0;

    Vec3 myVelocity{};
    float radPerSec = 0;
    /// The present random or sideways heading, which changes every `cycleFrame` frames.
    Vec3 tmpDirection{};
    /// Only random and sideways steering draw it; a mover that rests without them divides by 0 and rests on every
    /// frame whose sine is positive.
    int cycleFrame = 0;
    int startFrame = 0;
    /// Counts random way points down, or seeds the next one.
    int wPointNumRandomSeed = 0;

    std::vector<Vec3> wayPoints, toSeatWP, toHomeWP;
    Vec3 prevLoopParentPos{};
    bool isMovingOnPathNow = false;
};

} // namespace outgrow
