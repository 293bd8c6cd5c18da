/*
 * Answers position questions by widening the fixed stage rectangle and comparing world coordinates
 * with it, ignoring height. The boundary checks share IsWithin and differ only in their margins,
 * while HasEnemyPassedBy looks at z alone. Random points are drawn from the same kind of widened
 * rectangle, after the shared generator is seeded.
 */
#include "core/UtilityTool.h"

#include "game/GameController.h"
#include "universe/BgHorizontalScroll.h"

namespace outgrow::UtilityTool {
namespace {

/// How far above the stage an enemy may wait to come in.
constexpr float waitingRoom = 6;

bool IsWithin(StageBoundary edges, Vec3 point)
{
    // Strict comparisons leave a point exactly on an edge outside.
    return edges.left < point.x && point.x < edges.right && edges.bottom < point.z && point.z < edges.top;
}

StageBoundary StageWidenedBy(float sides, float below, float above)
{
    constexpr StageBoundary stage = GameController::stageBoundary;
    return {stage.left - sides, stage.right + sides, stage.bottom - below, stage.top + above};
}

} // namespace

bool IsInBoundary(Vec3 worldPos, float outerMargin)
{
    return IsWithin(StageWidenedBy(outerMargin, outerMargin, outerMargin), worldPos);
}

bool IsEnemyInBoundary(Vec3 worldPos, float enemyScaleMag)
{
    return IsWithin(StageWidenedBy(enemyScaleMag, enemyScaleMag + 1, enemyScaleMag), worldPos);
}

bool IsBulletInCollisionBoundary(Vec3 worldPos)
{
    const float margin = BgHorizontalScroll::horizontalScreenScrollMargin;
    return IsWithin(StageWidenedBy(margin, 0, margin), worldPos);
}

bool HasEnemyPassedBy(Vec3 worldPos, float verticalMargin)
{
    // With a margin of 2, an enemy has passed once it is more than 2 below the stage or 8 above
    // it; sideways drift never counts.
    const StageBoundary edges = StageWidenedBy(0, verticalMargin, waitingRoom + verticalMargin);
    return worldPos.z < edges.bottom || worldPos.z > edges.top;
}

Vec3 GetRandomWorldPosInScreen(float marginOutside)
{
    return PRNG_GetWorldPosInScreen(Time::FrameCount(), marginOutside, 0);
}

Vec3 PRNG_GetWorldPosInScreen(int seed, float margin, float y)
{
    const StageBoundary edges = StageWidenedBy(margin, 2 * margin, 2 * margin);
    Random::Seed(seed);
    // x is drawn before z; swapping the draws would move the point that a seed gives.
    const float x = Random::Float(edges.left, edges.right);
    const float z = Random::Float(edges.bottom, edges.top);
    return {x, y, z};
}

} // namespace outgrow::UtilityTool
