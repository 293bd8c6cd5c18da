#include "enemies/movement/Mover.h"

#include "game/GameController.h"

namespace outgrow {
namespace {

constexpr StageBoundary stage = GameController::stageBoundary;

constexpr float lookAhead = 0.01f;
/// So far off that the direction to it is the same from anywhere on the stage.
constexpr float horizon = 10000;
/// A parent that has moved less than this has stood still.
constexpr float leastParentMove = 1e-5f;

/// How much further an array's dive reaches, as a share of the stage's length.
constexpr float assaultDistance_RatioByStageLength = 0.8f;
constexpr float hoverStrength = 1;
constexpr float hoverJerksPerSecond = 4;
constexpr float hoverStray = 0.1f;
constexpr int mostHovers = 3;

} // namespace

void Mover::PathStart()
{
    isMovingOnPathNow = false;
    prevLoopParentPos = Parent().Position();
    MoveOnPath();
}

/// Starts the next round once the last has ended. Each is laid out afresh, so the path follows its parent.
void Mover::MoveOnPath()
{
    if (std::exchange(isMovingOnPathNow, true))
        return;
    // Measured from where the parent stood at the last move, so that a slow drift adds up until it counts.
    const bool hasParentMoved = glm::distance(Parent().Position(), prevLoopParentPos) > leastParentMove;
    if (hasParentMoved)
        prevLoopParentPos = Parent().Position();
    LayOutWayPoints(hasParentMoved);

    const float seconds = pathDuration * RootScale();
    const Sequence loop = Tweens::NewSequence(this).SetId(Owner());
    if (isArrayOnPath) {
        AddArrayFlight(loop, seconds);
    } else {
        PathOptions options = PathFacing();
        options.isClosed = !hasParentMoved;
        loop.Then(Tweens::Path(Owner(), wayPoints, seconds, options).SetEase(moveEase));
    }
    loop.Call([this] { isMovingOnPathNow = false; });
}

void Mover::LayOutWayPoints(bool hasParentMoved)
{
    const Vec3 home = Parent().LocalPosition();
    wayPoints.assign(hasParentMoved ? 1 : 0, home);
    wayPoints.insert(wayPoints.end(), initLocalWayPoints.begin(), initLocalWayPoints.end());
    if (initLocalWayPoints.empty())
        wayPoints.push_back(home);
    const auto toWorld = [this](std::vector<Vec3>& points) {
        for (Vec3& point : points)
            point = GetScreenPosFromFormationPos(point);
    };
    if (isArrayOnPath) {
        wayPoints.push_back(home);
        SplitAtSeat(hasParentMoved);
        toWorld(toSeatWP);
        toWorld(toHomeWP);
    }
    toWorld(wayPoints);
}

void Mover::SplitAtSeat(bool hasParentMoved)
{
    const int first = hasParentMoved ? 1 : 0;
    const int seat = Clamp(first + targetWpIndex, first, static_cast<int>(wayPoints.size()) - 2);
    const auto afterSeat = wayPoints.begin() + seat + 1;
    toSeatWP.assign(wayPoints.begin(), afterSeat);
    toSeatWP.back() += formation_LocalPos;
    toHomeWP.assign(afterSeat, wayPoints.end());

    const bool dives = Random::Int(0, 2) == 1;
    if (dives) {
        const float depth = toHomeWP[0].z + (stage.top - stage.bottom) * assaultDistance_RatioByStageLength;
        toHomeWP[0] = {Random::Float(stage.left, stage.right), 0, depth};
    }
}

PathOptions Mover::PathFacing() const
{
    switch (faceDirection) {
    case FaceDirection::MovingForward: return {.lookAhead = lookAhead};
    case FaceDirection::Target: return {.lookAtObject = targetT};
    case FaceDirection::FixedWorldDirection: return {.lookAtPosition = initLocalDirection * horizon};
    default: return {};
    }
}

void Mover::AddArrayFlight(Sequence loop, float seconds)
{
    const float quarter = seconds / 4;
    const PathOptions headFirst{.lookAhead = lookAhead};
    const auto takeSeat = [this] { Owner().SetPosition(toSeatWP.back()); };
    const Tween hover =
        Tweens::Shake(Owner(), quarter + waitArrayCompletion, hoverStrength, hoverJerksPerSecond, hoverStray)
            .SetLoops(Random::Int(1, mostHovers + 1), Loop::Incremental)
            .OnUpdate([this] { Owner().LookAt(targetT->Position()); });

    loop.Then(Tweens::Path(Owner(), toSeatWP, quarter, headFirst).SetEase(moveEase))
        .Call(takeSeat)
        .Then(hover)
        .Call(takeSeat)
        .Then(Tweens::Path(Owner(), toHomeWP, 2 * quarter, headFirst));
}

} // namespace outgrow
