/*
 * Runs one enemy's frame: the step of its chosen movement, then the extra pulls of a boss, the
 * damping of its body and the check of where it is. Set-up waits for the first update after
 * enabling, because it reads what the spawner writes in between. It turns those fields into a
 * place in the formation and a pair of member functions, one to start and one to run each frame.
 * The check at the end decides whether the enemy is put away or reported to the controller as
 * still at work.
 */
#include "enemies/movement/Mover.h"

#include "core/UtilityTool.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyModifier.h"
#include "enemies/movement/FreeFlight.h"
#include "enemies/movement/SpawnWarning.h"
#include "game/GameController.h"

namespace outgrow {
namespace {

constexpr StageBoundary stage = GameController::stageBoundary;
/// Between neighbours in a formation.
constexpr float spacing = (stage.right - stage.left) / 8;

constexpr int64_t seedStepByTeam = 17;
constexpr int64_t seedStepByUnit = 1999;
/// Smaller enemies appear without a warning; the limit is blurred by a draw.
constexpr float leastScaleToWarnOf = 0.2f;
constexpr float bossPullBase = 2;
/// What is left of a push after each frame, and the speed at which it ends.
constexpr float pushDamping = 0.98f;
constexpr float restingSpeed = 0.01f;

/// Rows fill from the middle outwards.
Vec3 PlaceInLines(int unit, int width)
{
    const int row = unit / width;
    const int seat = unit % width;
    // Seats 0 to 4 get the columns 0, 1, -1, 2 and -2.
    const int column = (seat + 1) / 2 * (seat % 2 == 0 ? -1 : 1);
    return Vec3(column, 0, -row) * spacing;
}

// Row r holds r + 1 seats, centred on the middle. Unit 4 passes row 0, which leaves 3, and row 1,
// which leaves 1, so it takes seat 1 of row 2, at x = 0.
Vec3 PlaceInTriangle(int unit)
{
    int row = 0;
    int seat = unit;
    while (seat > row)
        seat -= ++row;
    return Vec3(static_cast<float>(seat) - static_cast<float>(row) / 2, 0, -row) * spacing;
}

} // namespace

REGISTER_COMPONENT(Mover);

void Mover::Awake()
{
    rg = Owner().Get<Body>();
    enemyComponent = Owner().Get<Enemy>();
}

void Mover::OnDisable()
{
    // Path sequences carry the owner as their id, so this ends a round under way, which would
    // otherwise go on moving a disabled enemy.
    Tweens::Kill(Owner());
    if (rg)
        rg->Stop();
    UtilityTool::ResetTransformLocal(Owner());
}

void Mover::Update()
{
    if (std::exchange(isFirstTimeAfterEnabled, false))
        InitializeOnEnable();
    if (movement.update)
        (this->*movement.update)();
    if (enemyComponent->myRank == Enemy::RANK::Boss)
        BossAdditionalMove();
    CalmBody();
    // Must come before the call below, which reads both flags that this sets.
    CheckAppearedInScreen();
    if (IsThisWorking())
        GameController::isAnyEnemyVisibleInScreen = GameController::isAnyEnemyWorkingInScreen = true;
}

/// The first universe is played many times over, so its enemies move differently in each battle.
int Mover::VaryByBattle(int seed)
{
    return GameController::universeNumber_Univ == 0 ? Wrap(int64_t{seed} + GameController::stats.numberOfBattles)
                                                    : seed;
}

void Mover::InitializeOnEnable()
{
    // Comes before the start step and the warning, since both may draw random numbers. Team 2,
    // unit 3 adds 34 + 5997 = 6031 to the common seed; the 64-bit steps leave room for the sum
    // until it is wrapped.
    Random::Seed(
        VaryByBattle(Wrap(UtilityTool::GetInitStateSeed() + teamID * seedStepByTeam + unitID * seedStepByUnit)));
    targetT = GameController::player;
    isAppearedInScreen = false;
    appearinglimitTime = appearingLimitFT * GameController::FadeTime();
    radPerSec = faceRotAnglePerFT * GameController::FadeTime() * degToRad;
    initLocalDirection = Owner().Forward();

    if (isMirroredByYZPlane) {
        for (Vec3& point : initLocalWayPoints)
            point.x = -point.x;
    }
    // Overrides what the spawner asked for, so it has to happen before the movement is chosen.
    if (enemyComponent->hasDoor)
        SetDoorCarrierMove();
    // A following enemy has no seat of its own, only the origin of the formation, so it flies the
    // plain path.
    if (myFormationType == FormationType::Follow)
        isArrayOnPath = false;
    // The start steps read this place, so it is worked out first.
    formation_LocalPos = GetLocalFormationPos();

    movement = ChooseMovement();
    if (movement.start)
        (this->*movement.start)();
    // Comes after the start step, which puts a steered, drifting or ridge enemy in its place; the
    // warning appears at that position.
    WarnOfAppearance();
}

void Mover::SetDoorCarrierMove()
{
    defaultMoveType = MoveType::FreeMove;
    accelPurpose = AccelPurpose::Homing;
    wayPointsType = WayPointsType::None;
}

Mover::Movement Mover::ChooseMovement() const
{
    if (IsPathMove(defaultMoveType))
        return {&Mover::PathStart, &Mover::MoveOnPath};
    switch (defaultMoveType) {
    case MoveType::FreeMove:
        if (wayPointsType == WayPointsType::None)
            return {&Mover::FreeMoveStart, &Mover::FreeMoveUpdate};
        return {&Mover::FreeMoveWayPointsStart, &Mover::FreeMoveWayPointsUpdate};
    case MoveType::Asteroid: return {&Mover::AsteroidStart, &Mover::AsteroidUpdate};
    case MoveType::RidgeLine: return {&Mover::TakeFormationPos, &Mover::RidgeLineUpdate};
    // Both steps stay null and are skipped by the update, which still does the rest of its work.
    default: return {};
    }
}

bool Mover::IsNeedSpawnVfxForMe(FormationType ftype)
{
    using enum FormationType;
    return ftype == Lines || ftype == Triangle || ftype == RandomInsideCircle || ftype == RandomInsideRectangle ||
           ftype == EquidistantOnCircle || ftype == RidgeLine;
}

Vec3 Mover::PlaceInFormation() const
{
    switch (myFormationType) {
    case FormationType::Lines: return PlaceInLines(unitID, std::max(formationWidth, 1));
    case FormationType::Triangle: return PlaceInTriangle(unitID);
    case FormationType::RandomInsideCircle:
    case FormationType::RandomInsideRectangle:
    case FormationType::EquidistantOnCircle: return destinationCrdnt;
    // A ridge enemy starts at its own x on the base line, and glides from there to its full goal.
    case FormationType::RidgeLine: return {RidgeLineGoal().x, 0, 0};
    default: return {};
    }
}

Vec3 Mover::RidgeLineGoal() const
{
    return destinationCrdnt * spacing;
}

Vec3 Mover::GetLocalFormationPos() const
{
    Vec3 place = PlaceInFormation();
    if (isMirroredByYZPlane)
        place = {-place.x, 0, place.z};
    if (enemyComponent->myRank == Enemy::RANK::Boss)
        return place * EnemyModifier::bossBodyScaleMag;
    if (enemyComponent->myRank == Enemy::RANK::MidBoss)
        return place * EnemyModifier::midBossBodyScaleMag;
    return place;
}

Vec3 Mover::GetScreenPosFromFormationPos(Vec3 frmPos) const
{
    // Scales, then turns, then shifts. The scale is the root's, while turn and shift are the
    // direct parent's.
    return Parent().Rotation() * (frmPos * RootScale()) + Parent().Position();
}

void Mover::TakeFormationPos()
{
    Owner().SetPosition(GetScreenPosFromFormationPos(formation_LocalPos));
}

void Mover::WarnOfAppearance() const
{
    const Vec3 position = Owner().Position();
    // The draw puts the limit between 0.1 and 0.4, so an enemy of scale 0.5 passes this test and
    // one of 0.05 does not.
    if (IsNeedSpawnVfxForMe(myFormationType) && UtilityTool::IsInBoundary(position, 0) &&
        WorldScale() > leastScaleToWarnOf * Random::Float(0.5f, 2))
        SpawnWarning::Flash(position, WorldScale());
}

void Mover::BossAdditionalMove()
{
    if (!UtilityTool::IsInBoundary(Owner().Position(), WorldScale() + 1))
        FreeFlight::Pull(Owner(), targetT->Position(), bossPullBase);
    // The index may still be -1, or belong to a longer list than the present one, so it is checked
    // before use.
    if (wayPointsType == WayPointsType::StayAroundCenter && targetWpIndex >= 0 && targetWpIndex < std::ssize(wayPoints))
        FreeFlight::Pull(Owner(), GetScreenPosFromFormationPos(wayPoints[targetWpIndex]), bossPullBase);
}

void Mover::CalmBody()
{
    rg->mass = WorldScale();
    // Asteroids keep their drift and spin undamped.
    if (defaultMoveType == MoveType::Asteroid || rg->velocity == Vec3(0))
        return;
    // Works by frames and not by time: a push of speed 1 halves in about 34 frames and comes to
    // rest after about 228.
    rg->velocity *= pushDamping;
    rg->angularVelocity *= pushDamping;
    if (glm::length(rg->velocity) < restingSpeed)
        rg->Stop();
}

void Mover::CheckAppearedInScreen()
{
    isThisEnemyInBoundary = UtilityTool::IsEnemyInBoundary(Owner().Position(), WorldScale());
    isAppearedInScreen |= isThisEnemyInBoundary;
}

bool Mover::IsThisWorking()
{
    if (!Owner().IsActive())
        return false;
    appearinglimitTime -= Time::Delta();
    // With the default limit of 5 fade times, an enemy that is not seen counts as working for 5
    // and is put away after 10. One that has been seen goes only if it is passing by and has left
    // the screen.
    const bool isGone = isAppearedInScreen
                            ? isPassingBy && UtilityTool::HasEnemyPassedBy(Owner().Position(), WorldScale())
                            : appearinglimitTime < -appearingLimitFT * GameController::FadeTime();
    if (isGone && !isThisEnemyInBoundary) {
        Owner().SetActive(false);
        return false;
    }
    // Filler flowers never hold up a sector, but they still go back to the pool once they are gone, like any other.
    return !enemyComponent->isFlower && (isThisEnemyInBoundary || (!isAppearedInScreen && appearinglimitTime > 0));
}

} // namespace outgrow
