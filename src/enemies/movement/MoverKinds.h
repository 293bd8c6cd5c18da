/*
 * Sets out the kinds of movement, way points, formation, facing and steering that an enemy can be
 * given, and tells path moves from the rest.
 */
#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Everything below `FreeMove` flies a path. The values are data.
NAMED_ENUM(MoveType, Path_8, Path_Fork, Path_Zigzag, Path_Spiral, Path_Circle, Path_Horizontal, Path_Ellipse,
           Path_CurveS, Path_Nine9, Path_SnakeWinder, Path_Manjuu, Path_SideToSide, Path_RightSidedCircle, Path_PS07,
           Path_WindingDown, Path_FallDown, RightSidedEight8, Path_PRNG_LoopInScreen, Path_Custom = 99, FreeMove = 100,
           Asteroid = 101, RidgeLine = 103, Default = 250);

// With None a free mover steers by its purpose, otherwise from point to point. The two InScreen
// kinds draw their next points in world coordinates.
NAMED_ENUM(WayPointsType, Eight8, Fork, Zigzag, Spiral, Circle, Horizontal, Ellipse, CurveS, Nine9, SnakeWinder, Manjuu,
           SideToSide, RightSided_Circle, PS07, WindingDown, FallDown, RightSidedEight8, StayAroundCenter,
           RandomInScreen = 100, PRNG_LoopInScreen = 101, Custom = 200, None = 255);

NAMED_ENUM(FormationType, Follow, Lines, Triangle, RandomInsideCircle, RandomInsideRectangle, EquidistantOnCircle,
           RidgeLine = 100, Default = 250);

NAMED_ENUM(FaceDirection, MovingForward, Target, AsItIs, FixedWorldDirection);

/// What a free mover accelerates towards.
NAMED_ENUM(AccelPurpose, Forward, Homing, Random, HorizontalMove, Default = 255);

// Compares the numbers, so a new path kind needs a value below 100.
constexpr bool IsPathMove(MoveType type)
{
    return type < MoveType::FreeMove;
}

} // namespace outgrow
