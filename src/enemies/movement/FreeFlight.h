#pragma once

#include "core/Engine.h"

/// What enemies and ghosts have in common when they fly freely.
namespace outgrow::FreeFlight {

/// The radians a second at which a head turns, unless told otherwise.
constexpr float usualTurnRate = 4;

/// The frames for which a random heading is kept.
int DrawCycleFrames();
bool IsLastFrameOfCycle(int cycleFrames);

/// Keeps the length of `from`. Towards its opposite it turns across the stage, and towards a zero vector not at all.
Vec3 TurnTowards(Vec3 from, Vec3 to, float maxRadians);

/// The bank that goes on top of the facing: `magnitude` degrees for each degree that the motion strays from straight up
/// the screen.
Quat GetBodyZ_AxisRot(Vec3 targetVelocity, float magnitude);

/// One frame of a pull whose speed is the logarithm of the distance: within one unit it pushes away.
void Pull(Object& object, Vec3 towards, float logarithmBase);

} // namespace outgrow::FreeFlight
