/*
 * Makes the units of a loop: each comes from the pool under its loop's parent, then its mover and
 * its enemy get their settings from the spawner. The generator is seeded afresh for each unit, so
 * its draws don't depend on what was drawn before. Way points and path time, ridge places and the
 * head of a combined body are kept in the spawner and shared between units, so they must be filled
 * in before the units that read them. The item and door carriers are drawn apart and come in with
 * the `Turn`.
 */
#include "battle/waves/Spawner.h"

#include "battle/Items.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "enemies/Enemy.h"
#include "enemies/movement/Mover.h"
#include "enemies/movement/WayPoints.h"
#include "game/BattleManager.h"
#include "game/GameController.h"

namespace outgrow {
namespace {

// The steps are 64-bit, so products and sums widen before `Wrap` brings them back to a seed. Loop
// 2, unit 3 adds 2 * 211 + 3 * 17 = 473 to the spawner's own share.
constexpr int64_t seedStepBySpawner = 1999;
constexpr int64_t seedStepByLoop = 211;
constexpr int64_t seedStepByUnit = 17;
// Wider than the nine consecutive seeds of one drawn loop, so the ways don't share points: loop 0
// uses offsets 0 to 8, loop 1 uses 17 to 25.
constexpr int64_t pathSeedStepByLoop = 17;
constexpr int64_t pointSeedStepByUnit = 1119;

constexpr int loopInScreenPoints = 9;
/// A drawn loop of this length takes the template's time; others keep its speed.
constexpr float durationPerLength = 0.025f;
constexpr float inScreenMargin = -1;

/// A loop of this many units is sure to carry an item.
constexpr int unitsPerDrop = 6;
constexpr int flowersPerDrop = 64;
constexpr int ridgeRoughness = 2;

/// In the first universe, which is played many times over, the draws differ from battle to battle.
int VaryByBattle(int seed)
{
    return GameController::universeNumber_Univ == 0 ? Wrap(int64_t{seed} + GameController::stats.battles_Univ) : seed;
}

Vec3 DrawPointInScreen(int seed)
{
    return UtilityTool::PRNG_GetWorldPosInScreen(VaryByBattle(seed), inScreenMargin, 0);
}

/// On a boss map every seventh obstacle is hardened, and in a few zones every second one.
bool IsHardenedObstacle(int unit)
{
    const bool isHardZone =
        Wrap(int64_t{GameController::universeNumber_Univ} + GameController::CurrentZoneIndex()) % 66 == 65;
    // Units 6, 13 and 20 are hardened on any boss map; in a hard zone 1, 3 and 5 are as well.
    return GameController::isBossMap && (unit % 7 == 6 || (unit % 2 == 1 && isHardZone));
}

} // namespace

// Fills the way points that loop 0 uses. `Custom` keeps the template's own points.
void Spawner::TakeWayPoints()
{
    if (wayPointsType == WayPointsType::PRNG_LoopInScreen)
        DrawLoopInScreen(UtilityTool::GetInitStateSeed());
    else if (wayPointsType == WayPointsType::RandomInScreen)
        wayPointsStoredInSpawner = {DrawPointInScreen(UtilityTool::GetInitStateSeed())};
    else if (wayPointsType != WayPointsType::Custom)
        wayPointsStoredInSpawner = WayPoints::GetFrom(wayPointsType);
}

void Spawner::DrawLoopInScreen(int seed)
{
    std::vector<Vec3>& points = wayPointsStoredInSpawner;
    points.clear();
    for (int64_t i = 0; i < loopInScreenPoints; ++i)
        points.push_back(DrawPointInScreen(Wrap(seed + i)));
    float length = 0;
    // The modulo adds the leg from the last point back to the first, so the length is that of the
    // closed loop.
    for (size_t i = 0; i < points.size(); ++i)
        length += glm::distance(points[i], points[(i + 1) % points.size()]);
    // Starts from the initial duration, not the current one, so that redrawing for a later loop
    // doesn't multiply the factor again. A length of 40 gives a factor of 1, and 60 gives 1.5.
    pathDurationFT = initPathDurationFT * (length * durationPerLength);
}

/// Drops each unit onto a column of an uneven skyline.
void Spawner::DrawRidgeLine()
{
    const int width = std::max(formationWidth, 1);
    std::vector<int> heights(width);
    // The upper bound is exclusive, so columns start between -2 and 2.
    for (int& height : heights)
        height = Random::Int(-ridgeRoughness, ridgeRoughness + 1);

    unitsDestinationCrdnt.clear();
    for (int unit = 0; unit < TotalEnemyNum(); ++unit) {
        const int column = Random::Int(0, width);
        // Raising the column after each unit stacks the next one on top: a column that starts at
        // -1 takes units at -0.5, then 0.5.
        const int height = heights[column]++;
        // Centres the columns on zero: a width of 7 gives -3 to 3. The first unit is kept near the
        // middle, here -1 to 1.
        const int x = unit > 0 ? column - width / 2 : Random::Int(0, width / 2) - width / 4;
        unitsDestinationCrdnt.emplace_back(x, 0, static_cast<float>(height) + 0.5f);
    }
}

int Spawner::DropItemCarrierId() const
{
    if (!Items::IsSpawnerEnoughSize(Owner().WorldScale().x))
        return -1;
    // The chance grows with the loop: three ordinary units carry an item half the time. A result
    // of -1 matches no unit.
    const int lot = Random::Int(0, isFlowerSpawner ? flowersPerDrop : unitsPerDrop);
    return lot < TotalEnemyNum() ? Random::Int(0, TotalEnemyNum()) : -1;
}

int Spawner::DoorCarrierId() const
{
    if (!isFlowerSpawner || !BattleManager::Instance->CanBuildDoor())
        return -1;
    // Picks from the later half: of nine units, one from 4 to 8.
    return Random::Int(TotalEnemyNum() / 2, TotalEnemyNum());
}

const Spawner::EnemyList& Spawner::ListOf(int unit) const
{
    auto list = enemyLists.begin();
    // Counts of 3, 0 and 2 put unit 3 in the third list, as empty lists are stepped over. The unit
    // must be below the sum of the counts, since the walk has no other end.
    for (; unit >= list->num; ++list)
        unit -= list->num;
    return *list;
}

/// A unit that the pool refuses is left out.
Ref<Object> Spawner::SpawnUnit(Turn turn)
{
    Random::Seed(Wrap(UtilityTool::GetInitStateSeed() +
                      GameController::activatedSpawnerNumInThisSector * seedStepBySpawner + turn.loop * seedStepByLoop +
                      turn.unit * seedStepByUnit));
    Object& parent = *loopParents[turn.loop];
    const Quat rotation = isEnemySpawner ? Euler(0, 180, 0) : parent.Rotation();
    const Ref<Object> unit = PrefabAtlas::SpawnWithParent(parent, ListOf(turn.unit).name, parent.Position(), rotation);
    if (unit) {
        HandOverTo(unit->Require<Mover>(), turn);
        HandOverTo(unit->Require<Enemy>(), turn);
    }
    return unit;
}

void Spawner::HandOverTo(Mover& mover, Turn turn)
{
    mover.teamID = turn.loop;
    mover.unitID = turn.unit;
    // The two mirrors cancel out: if the spawner is mirrored and turns on each loop, loops 0 and 2
    // are mirrored, 1 and 3 not.
    mover.isMirroredByYZPlane = isMirroredByYZPlane != (isTurnMirrorOnEachLoop && turn.loop % 2 == 1);
    mover.isPassingBy = isPassingBy;
    mover.formationWidth = formationWidth;
    mover.faceDirection = faceDirection;
    // Must come before the path time is read below, since drawing a later loop's way also sets
    // `pathDurationFT`.
    if (wayPointsType != WayPointsType::None)
        HandOverWayPoints(mover, turn);

    if (IsPathMove(moveType)) {
        // Earlier units wait longer, which evens out units that appear `spawnWait` apart: with
        // five units and a wait of 0.5, the first gets 2 and the last 0.
        mover.waitArrayCompletion = spawnWait * static_cast<float>(TotalEnemyNum() - (turn.unit + 1));
        mover.isArrayOnPath = isArrayOnPath;
        mover.pathDuration = pathDurationFT * GameController::FadeTime() / speedAdjuster_gameBalance;
        mover.targetWpIndex = seatWayPointIndex;
    } else if (moveType == MoveType::FreeMove) {
        mover.isRestPeriodically = isRestPeriodically;
        mover.speedMultiPlyLimit = speedMultiPlyLimit;
        mover.accelation = accelation;
        mover.accelPurpose = accelPurpose;
        mover.wayPointsType = wayPointsType;
        mover.initSpeed = initSpeed * speedAdjuster_gameBalance;
    }
    // Here and below, a zero or unset value leaves the mover's own setting alone.
    if (faceRotationAnglePerFT > 0)
        mover.faceRotAnglePerFT = faceRotationAnglePerFT;
    if (moveEase != Ease::Unset)
        mover.moveEase = moveEase;
    if (moveType != MoveType::Default)
        mover.defaultMoveType = moveType;

    mover.myFormationType = formationType == FormationType::Default ? FormationType::Follow : formationType;
    mover.destinationCrdnt = DrawDestination(turn.unit);
}

/// Random ways differ from loop to loop or from unit to unit, except within one body.
void Spawner::HandOverWayPoints(Mover& mover, Turn turn)
{
    const int seed = UtilityTool::GetInitStateSeed();
    // Each unit of the loop redraws from the same seed, so they share one way.
    if (wayPointsType == WayPointsType::PRNG_LoopInScreen && turn.loop != 0 && !isCombinedEnemy)
        DrawLoopInScreen(Wrap(seed + turn.loop * pathSeedStepByLoop));
    mover.initLocalWayPoints = wayPointsStoredInSpawner;
    if (wayPointsType == WayPointsType::RandomInScreen && turn.unit != 0 && !isCombinedEnemy)
        mover.initLocalWayPoints = {DrawPointInScreen(Wrap(seed + turn.unit * pointSeedStepByUnit))};
}

Vec3 Spawner::DrawDestination(int unit) const
{
    switch (formationType) {
    case FormationType::RandomInsideCircle: {
        const Vec2 point = Random::InCircle() * enemyPosInsideCircleRadius;
        return {point.x, 0, point.y};
    }
    case FormationType::RandomInsideRectangle: {
        const Vec2 half = spawnRectangle / 2.0f;
        const float x = Random::Float(-half.x, half.x);
        return {x, 0, Random::Float(-half.y, half.y)};
    }
    case FormationType::EquidistantOnCircle: {
        // The division is in floating point so that seven units still close the circle; eight
        // stand 45 degrees apart.
        const float degrees = static_cast<float>(unit) * (360 / static_cast<float>(TotalEnemyNum()));
        return AngleAxis(degrees, Axis::up) * Owner().Forward() * enemyPosInsideCircleRadius;
    }
    // `DrawRidgeLine` must have run with the same unit count, since this reads its result by unit
    // number.
    case FormationType::RidgeLine: return unitsDestinationCrdnt[unit];
    default: return {};
    }
}

void Spawner::HandOverTo(Enemy& enemy, Turn turn)
{
    const EnemyList& list = ListOf(turn.unit);
    enemy.enemyTag = list.name;
    if (isGenericBossSpawner)
        enemy.MakeUpSelfAsGenericBoss(list.name);
    enemy.isAdamant = list.isAdamant || (enemy.isObstacle && IsHardenedObstacle(turn.unit));
    // Written after the boss has been made up, so the list's value stands over one set there.
    enemy.isNoWeapon = list.isNoWeapon;
    enemy.hasEnabledWeaponFromNoWeapon = list.isNoWeaponStatChanged;
    enemy.myRank = IsForBoss() ? Enemy::RANK::Boss : list.isMidBoss ? Enemy::RANK::MidBoss : Enemy::RANK::Normal;

    // These are written every time, since the enemy may have played another role before it went back to the pool.
    enemy.isFlower = isFlowerSpawner;
    enemy.isHeadOfCombined = isCombinedEnemy && turn.unit == 0;
    enemy.isCombinedPartOfBody = isCombinedEnemy && turn.unit > 0;
    // Unit 0 must be spawned before the rest of the body, which takes its head from here.
    if (enemy.isHeadOfCombined)
        headOfCombined = enemy;
    enemy.myHead = enemy.isCombinedPartOfBody ? headOfCombined : nullptr;

    if (!isEnemySpawner && !enemy.isCoinBox) {
        enemy.hasDoor = turn.unit == turn.doorCarrier;
        // When both draws fall on one unit, the door wins and the item is dropped.
        enemy.hasDropItem = turn.unit == turn.dropItemCarrier && !enemy.hasDoor;
    }
    if (battleCoinNum > 0)
        enemy.battleCoinNum = battleCoinNum;
    // Passes the start of the chain down, so a spawner carried by this enemy knows it too.
    if (Spawner* carried = enemy.Owner().Get<Spawner>())
        carried->firstSpawnerTransform = firstSpawnerTransform;
}

} // namespace outgrow
