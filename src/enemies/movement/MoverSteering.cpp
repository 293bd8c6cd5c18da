/*
 * Moves the enemies that fly no path. Each kind has a start step that puts the enemy in its
 * formation place and an update that runs once a frame. Free movers and way point movers share one
 * velocity: they accelerate it, hold it under a top speed, move by it and then turn and bank after
 * it. Rocks drift down at a drawn speed, and ridge enemies need no velocity, since they step
 * straight towards a goal.
 */
#include "enemies/movement/Mover.h"

#include "core/FloatExtension.h"
#include "core/UtilityTool.h"
#include "enemies/Enemy.h"
#include "enemies/movement/FreeFlight.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"

namespace outgrow {
namespace {

constexpr float zCenter = (GameController::stageBoundary.bottom + GameController::stageBoundary.top) / 2;
const Vec3 downwards{0, 0, -1};

constexpr float steepBank = 0.125f;
constexpr float gentleBank = 0.0625f;
/// Radians a second.
constexpr float fixedFacingTurnRate = 0.5f;
/// A mover that rests stops whenever it reaches this speed.
constexpr float spurtSpeed = 0.5f;
constexpr float restBias = 1.6f;

constexpr int fewestRandomPoints = 5;
constexpr int mostRandomPoints = 8;
/// The margins round the stage from which random way points are drawn.
constexpr float roamingMargin = -1;
constexpr float leavingMargin = 100;
constexpr int64_t pointSeedStepByTeam = 17;
constexpr int64_t pointSeedStepByUnit = 117;
/// What is left of its height after each frame.
constexpr float heightDamping = 0.99f;

/// The dragonfly boss overshoots the stage, and ends each round with a dive over its whole length.
constexpr float dragonflyReach = 1.35f;
constexpr float dragonflyDiveInset = 4;

constexpr float ridgeAttractionRange = 6;
constexpr float ridgeAttraction = 0.3333f;
constexpr float leastRidgeDistance = 0.01f;

// The length varies with the drawn point, but the caller normalizes it, so only the direction
// counts.
Vec3 DrawHeading()
{
    const Vec2 point = Random::InCircle();
    return {point.x, 0, point.y};
}

} // namespace

void Mover::FreeMoveStart()
{
    myVelocity = initLocalDirection * initSpeed;
    TakeFormationPos();
    if (FloatExtension::Ne(accelation, 0))
        InitializeAccelPurpose();
}

void Mover::FreeMoveUpdate()
{
    // Without acceleration the mover keeps its starting velocity. The direction is normalized so
    // that a distant target pulls no harder than a near one.
    if (FloatExtension::Ne(accelation, 0))
        Accelerate(Normalized(NextSteeringDirection()) * accelation);
    // A rest takes away the whole speed at once, and acceleration has to build it up again, which
    // makes the mover go in spurts.
    if (isRestPeriodically && ShouldRest())
        myVelocity = {};
    // A target at another height would otherwise lift the mover out of its plane.
    myVelocity.y = 0;
    Owner().Move(myVelocity * Time::Delta() * RootScale());
    FaceAndBank(enemyComponent->myRank == Enemy::RANK::Normal ? steepBank : gentleBank);
    LimitScrollDown();
}

void Mover::InitializeAccelPurpose()
{
    if (accelPurpose != AccelPurpose::HorizontalMove && accelPurpose != AccelPurpose::Random)
        return;
    startFrame = Time::FrameCount();
    cycleFrame = FreeFlight::DrawCycleFrames();
    tmpDirection = accelPurpose == AccelPurpose::Random ? DrawHeading() : Axis::right;
}

Vec3 Mover::NextSteeringDirection()
{
    // Copied before a new draw, so that the draw takes effect on the next frame.
    const Vec3 heading = tmpDirection;
    switch (accelPurpose) {
    case AccelPurpose::Forward: return initLocalDirection;
    case AccelPurpose::Homing: return GetFormationAdjustedHomingPos(targetT->Position()) - Owner().Position();
    case AccelPurpose::Random:
        if (FreeFlight::IsLastFrameOfCycle(cycleFrame))
            tmpDirection = DrawHeading();
        return heading;
    case AccelPurpose::HorizontalMove:
        // Draws on the first frame of a cycle, and may pick the same side again. The lower bound
        // of 1 prevents a division by zero.
        if (Time::FrameCount() % std::max(cycleFrame, 1) == 0)
            tmpDirection = Random::Int(0, 2) == 0 ? Axis::right : -Axis::right;
        return heading;
    default: return {};
    }
}

/// A homing formation keeps its shape round the target.
Vec3 Mover::GetFormationAdjustedHomingPos(Vec3 orgPos) const
{
    const Vec3 offset = formation_LocalPos * WorldScale();
    // Even and odd sectors use opposite offsets, so the formation stands the other way round about
    // its target in each next sector.
    return GameController::sectorIndex % 2 == 0 ? orgPos - offset : orgPos + offset;
}

bool Mover::ShouldRest() const
{
    const float urge = std::sin(static_cast<float>(Time::FrameCount() - startFrame)) / static_cast<float>(cycleFrame);
    return glm::length(myVelocity) >= spurtSpeed || urge * restBias >= 1;
}

void Mover::FreeMoveWayPointsStart()
{
    // The enemy's own place comes first, so a round leads back to it. The spawner's points follow,
    // shifted by that place.
    wayPoints.assign(1, formation_LocalPos);
    for (const Vec3& point : initLocalWayPoints)
        wayPoints.push_back(point + formation_LocalPos);
    // Heads for the first of the spawner's points. With none, the single entry 0 is both start and
    // goal.
    targetWpIndex = initLocalWayPoints.empty() ? 0 : 1;
    myVelocity = initLocalDirection * initSpeed;

    if (wayPointsType == WayPointsType::RandomInScreen)
        wPointNumRandomSeed = Random::Int(fewestRandomPoints, mostRandomPoints + 1);
    else if (wayPointsType == WayPointsType::PRNG_LoopInScreen)
        wPointNumRandomSeed = VaryByBattle(UtilityTool::GetInitStateSeed());
    TakeFormationPos();
}

void Mover::FreeMoveWayPointsUpdate()
{
    // Points drawn on the screen are used as they are. The others are converted afresh each frame,
    // so they move along with the parent.
    const bool arePointsInWorld =
        wayPointsType == WayPointsType::RandomInScreen || wayPointsType == WayPointsType::PRNG_LoopInScreen;
    const Vec3 point = wayPoints[targetWpIndex];
    const Vec3 toTarget = (arePointsInWorld ? point : GetScreenPosFromFormationPos(point)) - Owner().Position();
    // The new point counts from the next frame; this one still steers to the old.
    if (HasReachedGoal(toTarget))
        TargetNextWayPoint();

    // It turns more sharply as it closes in.
    const float ratio = GetSlowDownedAccelRatioValue01(toTarget);
    const bool darts = IsDragonFlyBoss();
    // At root scale 1 and distance 0.5 the ratio is 0.25, which allows a turn of 4 radians, more
    // than a half turn, so the mover steers straight at its point. From 2 units on, the limit is 1
    // radian.
    const float turnLimit = (darts ? 2.0f : 1.0f) / ratio;
    // The turned vector keeps the length of the velocity, so a fast mover also accelerates harder.
    // The dragonfly boss may turn twice as far, but eases its acceleration near the point.
    Accelerate(FreeFlight::TurnTowards(myVelocity, toTarget, turnLimit) * (darts ? accelation * ratio : accelation));

    const bool isCombined = enemyComponent->isCombinedPartOfBody || enemyComponent->isHeadOfCombined;
    Vec3 position = Owner().Position() + myVelocity * Time::Delta() * (isCombined ? WorldScale() : 1);
    position.y *= heightDamping;
    Owner().SetPosition(position);
    FaceAndBank(gentleBank);
    LimitScrollDown();
}

void Mover::TargetNextWayPoint()
{
    const int count = static_cast<int>(wayPoints.size());
    // The remainder closes the round: after the last point comes entry 0 again.
    targetWpIndex = (targetWpIndex + 1) % count;
    Vec3& target = wayPoints[targetWpIndex];

    if (wayPointsType == WayPointsType::RandomInScreen) {
        // A count of 5 gives five points inside the stage. After that the margin of 100 lets the
        // mover wander far off it.
        target = UtilityTool::GetRandomWorldPosInScreen(--wPointNumRandomSeed >= 0 ? roamingMargin : leavingMargin);
    } else if (wayPointsType == WayPointsType::PRNG_LoopInScreen) {
        wPointNumRandomSeed = Wrap(wPointNumRandomSeed + 1LL);
        // The point depends on the team, the unit and the running count alone, and not on the
        // shared generator. Team 2, unit 3 adds 34 + 351 = 385 to the count.
        const int seed = Wrap(teamID * pointSeedStepByTeam + unitID * pointSeedStepByUnit + wPointNumRandomSeed);
        target = UtilityTool::PRNG_GetWorldPosInScreen(seed, 0, 0);
        if (!IsDragonFlyBoss())
            return;
        // The last two entries are the two ends of the dive. They keep their drawn x, and only z
        // is replaced.
        if (targetWpIndex == count - 2)
            target.z = PrepareBattle::playerExitBattle_TargetWorldPos.z - dragonflyDiveInset;
        else if (targetWpIndex == count - 1)
            target.z = PrepareBattle::playerStartWorldPos.z + dragonflyDiveInset;
        else
            target.z *= dragonflyReach;
    }
}

bool Mover::HasReachedGoal(Vec3 toTarget) const
{
    // The radius grows with the speed, so that a fast mover does not circle a point it cannot hit.
    // At root scale 1 and speed 1.5 it is 1.5; at scale 0.2 the lower bound of 0.5 applies.
    return glm::length(toTarget) < std::max(RootScale() * Clamp(glm::length(myVelocity), 1, 2), 0.5f);
}

float Mover::GetSlowDownedAccelRatioValue01(Vec3 toTarget) const
{
    // Full strength from two root scales away, or from 1 unit if that is more. The lower bound of
    // 0.1 also keeps the caller's division from meeting zero.
    return Clamp(glm::length(toTarget) / std::max(2 * RootScale(), 1.0f), 0.1f, 1);
}

bool Mover::IsDragonFlyBoss() const
{
    return enemyComponent->myRank == Enemy::RANK::Boss && enemyComponent->enemyTag == EnemiesTag::enemyDragonfly;
}

void Mover::Accelerate(Vec3 acceleration)
{
    myVelocity = ClampLength(myVelocity + acceleration * Time::Delta(), initSpeed * speedMultiPlyLimit);
}

void Mover::FaceAndBank(float bank)
{
    // The bank follows the velocity and not the facing, so the velocity must be up to date.
    // Sideways flight banks a normal enemy by 90 * 0.125 = 11.25 degrees, and others by half of
    // that if they steer freely.
    Owner().SetRotation(GetFaceRotation() * FreeFlight::GetBodyZ_AxisRot(myVelocity, bank));
}

Quat Mover::GetFaceRotation() const
{
    // The rotation is rebuilt from the forward vector alone, which drops the last frame's bank;
    // otherwise the banks would add up.
    const Vec3 forward = Owner().Forward();
    const auto turnedTo = [&](Vec3 wanted, float rate) {
        return LookRotation(FreeFlight::TurnTowards(forward, wanted, rate * Time::Delta()));
    };
    const float rate = faceRotAnglePerFT > 0 ? radPerSec : FreeFlight::usualTurnRate;
    switch (faceDirection) {
    case FaceDirection::MovingForward: return turnedTo(myVelocity, rate);
    case FaceDirection::Target: return turnedTo(targetT->Position() - Owner().Position(), rate);
    case FaceDirection::FixedWorldDirection: return turnedTo(initLocalDirection, fixedFacingTurnRate);
    default: return LookRotation(forward);
    }
}

/// A nest stays in the upper half, so that its brood never hatches on top of the ship.
void Mover::LimitScrollDown()
{
    const Vec3 position = Owner().Position();
    if (enemyComponent->isSpawner && position.z < zCenter)
        Owner().SetPosition({position.x, position.y, zCenter});
}

void Mover::AsteroidStart()
{
    const Vec3 axis = Random::InSphere();
    // Clears what is left of an earlier push. The spin set next lasts, because the damping passes
    // asteroids over.
    rg->velocity = {};
    rg->angularVelocity = axis * Random::Float(0.5f, 2);
    myVelocity = downwards * initSpeed * Random::Float(0.5f, 2);
    TakeFormationPos();
}

void Mover::AsteroidUpdate()
{
    // The extra unit a second keeps a rock falling even if its own speed is 0.
    Owner().Move((myVelocity + downwards) * Time::Delta());
}

/// Glides to its place on the ridge, until the ship comes near enough to draw it in.
void Mover::RidgeLineUpdate()
{
    const Vec3 position = Owner().Position();
    const float step = initSpeed * Time::Delta();
    // The lower bound keeps the division for the pull finite when the two positions meet.
    const float distance = std::max(glm::distance(targetT->Position(), position), leastRidgeDistance);
    // An enemy of scale 2 facing a ship of scale 1 gets 0.5, so it is drawn in from 3 units
    // instead of 6.
    const float sizeRatio = 1 / WorldScale() * std::min(1.0f, targetT->WorldScale().x);
    if (distance >= ridgeAttractionRange * sizeRatio || enemyComponent->isSpawner) {
        // The goal is worked out each frame, so the enemy keeps up with a moving parent. A spawner
        // stays with this branch however near the ship is.
        Owner().SetPosition(MoveTowards(position, GetScreenPosFromFormationPos(RidgeLineGoal()), step));
        return;
    }
    // Grows as the ship comes closer: with a size ratio of 0.5, a distance of 2 gives 1, a third
    // of the usual speed, and a distance of 1 gives 2, two thirds of it.
    const float pull = 1 / (distance * sizeRatio);
    Owner().Rotate(Vec3(pull));
    Owner().SetPosition(MoveTowards(position, targetT->Position(), step * pull * ridgeAttraction));
}

} // namespace outgrow
