/*
 * Keeps a constant table of flat curves and turns the one asked for into points in space. GetFrom
 * looks the type up and builds a new vector on each call, in the order of the table's row. The
 * table is filled during the program's static initialisation, so GetFrom must not be called from
 * another file's static initialiser.
 */
#include "enemies/movement/WayPoints.h"

namespace outgrow {
namespace {

using enum WayPointsType;

// clang-format off
const std::map<WayPointsType, std::vector<Vec2>> curves{
    {Eight8,            {{-3.8f, 4}, {3.8f, 8}, {0, 12}, {-3.8f, 8}, {3.8f, 4}}},
    {Fork,              {{-4, 16}, {0, 5}, {4, 16}}},
    {Zigzag,            {{5, 3}, {-5, 6}, {5, 9}, {-5, 14}, {0, 10}, {3, -3}}},
    {Spiral,            {{-4.5f, 4.5f}, {2.2f, 6}, {3.6f, 3}, {-1.95f, 3}, {0, 9}, {3.66f, 9}}},
    {Circle,            {{-3.6f, 2}, {-3.6f, 6}, {0, 8}, {3.6f, 6}, {3.6f, 2}}},
    {Horizontal,        {{-4, 4}, {4, 4}, {-4.5f, 4}, {4.5f, 4}, {0, 4}, {-4, 4}}},
    {Ellipse,           {{-1, 6}, {0, 12}, {3, 12}, {4, 6}, {3, 0}}},
    {CurveS,            {{-4.5f, 3}, {4.5f, 9}, {4.5f, 15}, {1, 19}, {-1, 19}, {-4.5f, 15}, {-4.5f, 9}, {4.5f, 3}}},
    {Nine9,             {{5, 0}, {3, 9}, {0, 9}, {-1, 6}, {0, 3}, {2, 9}}},
    {SnakeWinder,       {{2, 3}, {-2, 6}, {2, 9}, {-2, 12}, {2, 15}, {-2, 18}, {2, 21}, {-2, 24}, {2, 27}}},
    {Manjuu,            {{5, 2.5f}, {10, 2.5f}, {15, 0}, {15, -8}, {0, -8}}},
    {SideToSide,        {{-4, 0}, {4, 0}}},
    {RightSided_Circle, {{-1, 1.5f}, {-4, 1.5f}, {-4, -1.5f}, {-1, -1.5f}, {-1, 1.5f}, {-4, 2}}},
    {PS07,              {{-9, 7}, {-6, 10}, {-3, 7}, {-9, 2}, {-6, -1}, {0, 0}, {-6, 10}, {-9, 7}, {-6, -1}, {0, 0}}},
    {WindingDown,       {{1, 3}, {-1, 9}, {1, 15}, {-1, 21}, {1, 27}}},
    {FallDown,          {{0, 30}}},
    {RightSidedEight8,  {{-11, 5}, {-7, 10}, {-3, 5}, {-11, -5}, {0, -8}, {0, 0}}},
    {StayAroundCenter,  {{0.1f, 3}, {-0.1f, 3}}},
};
// clang-format on

} // namespace

std::vector<Vec3> WayPoints::GetFrom(WayPointsType wayPointsType)
{
    const auto curve = curves.find(wayPointsType);
    // A type without a row still yields one point, so a caller can take the first element without
    // checking for an empty vector.
    if (curve == curves.end())
        return {Vec3(0)};
    std::vector<Vec3> points;
    // The curves lie in the ground plane: the second number of a pair becomes z and y stays 0, so
    // {3.8f, 8} turns into (3.8, 0, 8).
    for (const Vec2& point : curve->second)
        points.emplace_back(point.x, 0, point.y);
    return points;
}

} // namespace outgrow
