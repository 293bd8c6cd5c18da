#pragma once

#include "engine/math/Math.h"

#include <array>

namespace engine {

/// An upright rectangle, with y upwards.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// (0, 0) is the lower left corner, (1, 1) the upper right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    /// Clockwise from the upper left.
    std::array<Vec2, 4> Corners() const { return {{{min.x, max.y}, max, {max.x, min.y}, min}}; }

    /// So written that a box with a NaN corner is empty too.
    bool IsEmpty() const
    {
        const bool hasArea = min.x < max.x && min.y < max.y;
        return !hasArea;
    }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The margins are left, top, right and bottom.
    Box Inset(Vec4 margins) const { return {min + Vec2(margins.x, margins.w), max - Vec2(margins.z, margins.y)}; }

    bool operator==(const Box&) const = default;
};

} // namespace engine
