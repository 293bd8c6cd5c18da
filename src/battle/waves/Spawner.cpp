/*
 * Brings one group of enemies into a sector, moves their source, and reports when the group is
 * done. OnEnable settles the setup, mirrors it, places one parent object per loop, and starts the
 * Spawn routine. That routine waits, spawns loop after loop, and finishes once the units are gone.
 * Meanwhile Update moves the spawner, and the two communicate through flags such as
 * isOnSpawningOfALoop. Loop parents are kept and reused when the spawner is enabled again.
 */
#include "battle/waves/Spawner.h"

#include "core/UtilityTool.h"
#include "enemies/bosses/GenericBoss.h"
#include "enemies/movement/Mover.h"
#include "enemies/movement/SpawnWarning.h"
#include "game/GameController.h"
#include "universe/CleanSectorAfterBattle.h"

namespace outgrow {
namespace {

constexpr StageBoundary stage = GameController::stageBoundary;
/// A spawner beyond this hurries in, and one that lays paths waits until it has.
constexpr float farFromScreen_zValue = stage.top - stage.bottom;
/// Where a gate keeper stops scrolling.
constexpr float stopPos_z = 10;
/// How far ahead of the ship a homing spawner flies.
constexpr float homingLead = 9;
constexpr float leastApproachSpeed = 0.1f;
constexpr float liftExponent = 0.3333f;

struct PathShape {
    WayPointsType wayPoints;
    int seat;
};

/// By `MoveType`.
constexpr std::array<PathShape, 18> pathShapes{{
    {WayPointsType::Eight8, 2},
    {WayPointsType::Fork, 1},
    {WayPointsType::Zigzag, 4},
    {WayPointsType::Spiral, 4},
    {WayPointsType::Circle, 2},
    {WayPointsType::Horizontal, 4},
    {WayPointsType::Ellipse, 1},
    {WayPointsType::CurveS, 1},
    {WayPointsType::Nine9, 5},
    {WayPointsType::SnakeWinder, 1},
    {WayPointsType::Manjuu, 4},
    {WayPointsType::SideToSide, 1},
    {WayPointsType::RightSided_Circle, 5},
    {WayPointsType::PS07, 1},
    {WayPointsType::WindingDown, 1},
    {WayPointsType::FallDown, 1},
    {WayPointsType::RightSidedEight8, 1},
    {WayPointsType::PRNG_LoopInScreen, 1},
}};

/// A sector that the ship has outgrown plays faster.
float Haste()
{
    // A modifier of 0.5 halves the waits, and one above 1 is capped, so waits are not stretched.
    return std::min(1.0f, GameController::sectorScaleModifierByPlayer);
}

void Approach(Object& object, Vec3 goal, float farness)
{
    // The speed falls with the distance, from 5 units a second at 25 to 4 at 16. The minimum keeps
    // the object from stalling close by.
    const float speed = std::max(std::sqrt(farness), leastApproachSpeed);
    object.SetPosition(MoveTowards(object.Position(), goal, speed * Time::Delta()));
}

} // namespace

REGISTER_COMPONENT(Spawner);

int Spawner::TotalEnemyNum() const
{
    int total = 0;
    for (const EnemyList& list : enemyLists)
        total += list.num;
    return total;
}

void Spawner::Awake()
{
    // A move type without a row keeps the way points it was given. The cast turns a negative value
    // into a huge one, which fails the same test.
    if (const auto index = static_cast<size_t>(moveType); index < pathShapes.size()) {
        wayPointsType = pathShapes[index].wayPoints;
        seatWayPointIndex = pathShapes[index].seat;
    }
    loopTailWait = loopTailWaitFT * GameController::FadeTime();
    initPathDurationFT = pathDurationFT / speedAdjuster_gameBalance;
    loopParents.resize(loopCount);
}

void Spawner::OnEnable()
{
    if (!firstSpawnerTransform)
        firstSpawnerTransform = Owner();
    isFinishedMainTask = isIdle = isOnSpawningOfALoop = isGoingToFinishBoss = false;
    // The boss's parameters overwrite this spawner's own, so they come before the mirroring and
    // the way points.
    if (isGenericBossSpawner) {
        GenericBoss::SpawnerParams boss;
        GenericBoss::PRNG_SetUpGenericBossParams(UtilityTool::GetInitStateSeed_UnivMsec(), boss);
        boss.CopyParamsTo(*this);
    }
    Mirror();
    TakeWayPoints();
    PlaceLoopParents();
    Run(Spawn());
}

void Spawner::NameGenericBoss()
{
    // Takes the same seed as OnEnable, and needs at least one entry in enemyLists.
    if (isGenericBossSpawner)
        enemyLists[0].name = GenericBoss::PRNG_PeekBossName(UtilityTool::GetInitStateSeed_UnivMsec());
}

void Spawner::OnDisable()
{
    isFinishedMainTask = isIdle = true;
    StopRoutines();
    if (isEnemySpawner)
        return;
    for (const Ref<Object>& loopParent : loopParents) {
        if (loopParent)
            loopParent->SetActive(false);
    }
}

/// Every other sector sees each attack from the other side.
void Spawner::Mirror()
{
    // The flag is turned round, not set, so an attack already marked as mirrored comes out
    // unmirrored. Universe 1 with sector 3 makes 4, which is even, and flips it.
    if (Wrap(int64_t{GameController::universeNumber_Univ} + GameController::sectorIndex) % 2 == 0)
        isMirroredByYZPlane = !isMirroredByYZPlane;
    // A carried spawner's pose is its carrier's, which has been mirrored already.
    if (!isMirroredByYZPlane || isEnemySpawner)
        return;
    Owner().SetLocalPosition(Owner().LocalPosition() * Vec3(-1, 1, 1));
    Owner().SetLocalEulerAngles({0, -Owner().LocalEulerAngles().y, 0});
    // The sideways drift has to turn with the position and the heading, or the spawner would slide
    // the wrong way.
    myVeclocity.x = -myVeclocity.x;
}

void Spawner::PlaceLoopParents()
{
    for (size_t loop = 0; loop < loopParents.size(); ++loop) {
        if (!loopParents[loop])
            loopParents[loop] = Scene::Create(fmt::format("loop[{}]", loop), &Owner());
        Object& parent = *loopParents[loop];
        parent.SetActive(true);
        // The parents are reused, so what an earlier run did to them must not carry over.
        UtilityTool::ResetTransformLocal(parent);
        if (isRandomSpawnerPosOnEachLoop) {
            const Vec2 shift = Random::InCircle() * spawnerPosInsideCirceRadius;
            parent.SetLocalPosition({shift.x, 0, shift.y});
        }
        // The second, fourth and further even loops start on the other side: a parent at x = 3
        // goes to -3. This follows the random shift, so the shift is mirrored too.
        if (isTurnMirrorOnEachLoop && loop % 2 == 1)
            parent.SetPosition(parent.Position() * Vec3(-1, 0, 1));
    }
}

void Spawner::Update()
{
    // The flag stays set once the destruction has begun, so its end can be recognised: the spawner
    // goes off in the first frame after it.
    isGoingToFinishBoss |= GameController::isBossInDestruction;
    const bool hasBossFallen = isGoingToFinishBoss && !GameController::isBossInDestruction;
    if (hasBossFallen || GameController::gameState == GAME_STATE::MainMenu) {
        Owner().SetActive(false);
        return;
    }
    // A combined enemy's parts have to appear at one spot, so the spawner is pinned there instead
    // of moving on between units.
    if (isCombinedEnemy && isOnSpawningOfALoop) {
        Owner().SetPosition(spawningWorldPosOfThisLoop);
        return;
    }
    Move();
    if (const Vec3 position = Owner().Position(); position.z > farFromScreen_zValue)
        Approach(Owner(), {position.x, 0, farFromScreen_zValue}, position.z);
}

void Spawner::Move()
{
    const Vec3 position = Owner().Position();
    if (!isEnemySpawner && position.z < stage.bottom - 1) {
        Owner().SetActive(false);
    } else if (isHomingPlayer) {
        const Vec3 ship = GameController::player->Position();
        // The speed depends on the distance to the ship, while the goal lies ahead of it, so the
        // spawner keeps some speed on arrival.
        Approach(Owner(), ship + Axis::forward * homingLead, glm::distance(ship, position));
    } else if (!isEnemySpawner) {
        const float scroll = Time::Delta() * GameController::scrollSpeed * Owner().WorldScale().x;
        // The -1 is the sector's own scroll. A velocity of zero therefore drifts along with the
        // sector, and a y of 1 stands still against it.
        const Vec3 moved = position + Vec3(myVeclocity.x, 0, myVeclocity.y - 1) * scroll;
        Owner().SetPosition(isGateKeeper && moved.z < stopPos_z ? Vec3(moved.x, 0, stopPos_z) : moved);
    }
    if (!isEnemySpawner)
        return;
    // The brood stays on the stage while its carrier banks.
    for (const Ref<Object>& loopParent : loopParents) {
        loopParent->SetPosition(loopParent->Position() * Vec3(1, 0, 1));
        loopParent->SetEulerAngles({0, Owner().EulerAngles().y, 0});
    }
}

Routine Spawner::Spawn()
{
    LiftStartPoint();
    co_await WaitToBegin();

    spawnWait = spawnWaitFT * GameController::FadeTime() * Haste() / speedAdjuster_gameBalance;
    ++GameController::activatedSpawnerNumInThisSector;
    if (formationType == FormationType::RidgeLine)
        DrawRidgeLine();
    for (int loop = 0; loop < std::ssize(loopParents); ++loop) {
        co_await SpawnLoop(loop);
        // The pause follows the last loop too, so Finish begins only after it.
        if (loopTailWait > 0)
            co_await Seconds(loopTailWait * Haste());
    }
    co_await Finish();
}

/// In a shrunken sector, the attack would otherwise begin right under the ship.
void Spawner::LiftStartPoint()
{
    const Vec3 position = Owner().Position();
    if (isEnemySpawner || position.z >= (stage.bottom + stage.top) / 2)
        return;
    // A scale of 1/8 about doubles the height above the bottom edge, and a scale of 1 leaves it
    // alone. A start below the edge is raised to it.
    const float height = (position.z - stage.bottom) / std::pow(Owner().WorldScale().x, liftExponent);
    Owner().SetPosition({position.x, 0, stage.bottom + std::max(height, 0.0f)});
}

Routine Spawner::WaitToBegin()
{
    co_await Seconds(startWaitFT * GameController::FadeTime() * Haste());
    if (isEnemySpawner) {
        // Takes the first spawner's size out of the brood: at a scale of 2, the parents are
        // halved.
        for (const Ref<Object>& loopParent : loopParents)
            loopParent->SetLocalScale(loopParent->LocalScale() / firstSpawnerTransform->LocalScale().x);
    }
    if (!IsPathMove(moveType)) {
        co_await Seconds(GameController::FadeTime() * Haste());
        co_return;
    }
    // A path is fixed in the world when it starts, so the sector must have settled.
    co_await While([] { return GameController::isAnySectorChangingScale; });
    // Update pulls a distant spawner only as far as this limit, so it is the scrolling that then
    // carries it below.
    co_await Until([this] { return Owner().Position().z < farFromScreen_zValue; });
}

Routine Spawner::SpawnLoop(int loop)
{
    const Ref<Object> parent = loopParents[loop];
    const auto isInPlainSight = [this, parent] {
        return UtilityTool::IsInBoundary(parent->Position(), 0) && !Mover::IsNeedSpawnVfxForMe(formationType);
    };
    const auto warn = [this, parent](const Object& sizedBy) {
        return SpawnWarning::Raise(*parent, sizedBy.WorldScale(), Owner().WorldScale().x, IsForBoss());
    };

    Turn turn{.loop = loop};
    turn.dropItemCarrier = DropItemCarrierId();
    turn.doorCarrier = DoorCarrierId();
    // A boss, or a loop in plain sight, is announced before its first unit and at the spawner's
    // size. Otherwise the warning waits for a unit that appears in sight, and takes that unit's
    // size.
    Ref<ParticleSystem> warning = isInPlainSight() || IsForBoss() ? warn(Owner()) : nullptr;

    for (; turn.unit < TotalEnemyNum(); ++turn.unit) {
        isOnSpawningOfALoop = true;
        spawningWorldPosOfThisLoop = Owner().Position();
        const Ref<Object> unit = SpawnUnit(turn);
        const bool isLast = turn.unit == TotalEnemyNum() - 1;
        // The effect is no longer repeated once the last unit is out, so it can play to its end.
        // No new warning is raised for a last unit.
        if (isLast && warning)
            warning->loop = false;
        else if (!isLast && !warning && unit && isInPlainSight())
            warning = warn(*unit);
        // Without a wait, the whole loop appears in one frame.
        if (spawnWait > 0)
            co_await Seconds(spawnWait);
    }
    isOnSpawningOfALoop = false;
}

Routine Spawner::Finish()
{
    // A gate keeper or a carried spawner turns idle only after its watch. Others turn idle and
    // detach at once, and only isFinishedMainTask waits for the watch.
    const bool holdsSector = isGateKeeper || isEnemySpawner;
    if (holdsSector)
        co_await Watch();
    isIdle = true;
    DetachFromWaveController();
    if (!holdsSector)
        co_await Watch();
    isFinishedMainTask = true;

    // The watch can end with units still active, and switching the owner off now would take them
    // along.
    co_await While([this] { return HasActiveUnits(); });
    Owner().SetActive(false);
}

Routine Spawner::Watch()
{
    // On an ordinary map the watch also ends when no enemy is confirmed at work on the screen; on
    // a boss map it lasts until the units are gone.
    while (HasActiveUnits() && (GameController::isConfirmedAnyEnemyWorkingInScreen || GameController::isBossMap))
        co_await NextFrame();
}

bool Spawner::HasActiveUnits() const
{
    return std::ranges::any_of(loopParents, [](Ref<Object> parent) { return UtilityTool::IsAnyChildActive(*parent); });
}

/// Its enemies outlive the sector's map, until the battle is over.
void Spawner::DetachFromWaveController()
{
    Object& root = Owner().Root();
    // A spawner that is its own root has no map to leave.
    if (&root == &Owner())
        return;
    CleanSectorAfterBattle::CreateFor(Owner()).SetParent(&root);
    Owner().SetParent(&root);
}

} // namespace outgrow
