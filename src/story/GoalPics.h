#pragma once

#include "core/PoolTags.h"

namespace outgrow {

/// The princess's picture at the goal.
class GoalPics {
public:
    // TODO(cast): a stand-in, with only what the enemies need.
    static bool IsUsingPicSet() { return false; }
    /// Where `endPrincessAnchor` is in the world.
    static Vec3 EndPrincessPosition() { return {0, 0, 8}; }
};

} // namespace outgrow
