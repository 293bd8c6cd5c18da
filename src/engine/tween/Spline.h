#pragma once

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace engine {

/// A Catmull-Rom curve through a list of points, travelled at constant speed. Building it again reuses its memory.
class Spline {
public:
    void SetWayPoints(std::span<const glm::vec3> wayPoints);
    /// Lays the curve from `start` through the way points and, if closed, smoothly back to `start`.
    void Build(glm::vec3 start, bool isClosed);

    /// The point at a share of the curve's length. Past 1, a closed curve goes round again and an open one stops.
    glm::vec3 At(float share) const;
    /// From the point at `share` towards the one `lookAhead` further on.
    glm::vec3 Heading(float share, float lookAhead) const;

private:
    glm::vec3 Knot(int index) const;
    glm::vec3 AtSample(float sample) const;

    std::vector<glm::vec3> knots;
    std::vector<float> distances; ///< Along the curve, to each sample.
    bool closed = false;
};

} // namespace engine
