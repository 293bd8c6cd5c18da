#pragma once

#include "enemies/movement/MoverKinds.h"

namespace outgrow {

/// The named curves along which formations fly.
class WayPoints {
public:
    /// A copy of the curve's points, in formation coordinates. A type without fixed points gives the origin alone.
    static std::vector<Vec3> GetFrom(WayPointsType wayPointsType);
};

} // namespace outgrow
