/*
 * Turns way points into a curve that can be travelled by length. SetWayPoints comes first, then
 * Build, which completes the knots and measures the curve in small straight steps; At and Heading
 * rely on that table. At searches it for the wanted distance and hands AtSample a fractional
 * sample number.
 */
#include "engine/tween/Spline.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int samplesPerSection = 16;
/// Nearer than this, two points are one knot; a doubled knot would tie a small loop in the curve.
constexpr float sameKnotDistance = 1e-3f;

bool IsSameKnot(glm::vec3 a, glm::vec3 b)
{
    return glm::distance(a, b) < sameKnotDistance;
}

} // namespace

void Spline::SetWayPoints(std::span<const glm::vec3> wayPoints)
{
    // Build adds its start to this list, so building again from elsewhere without setting the
    // points anew would keep the old start as a knot.
    knots.assign(wayPoints.begin(), wayPoints.end());
}

void Spline::Build(glm::vec3 start, bool isClosed)
{
    closed = isClosed;
    if (knots.empty() || !IsSameKnot(start, knots.front()))
        knots.insert(knots.begin(), start);
    // The curve closes by itself, so a last point equal to the start would double that knot.
    if (closed && knots.size() > 1 && IsSameKnot(knots.front(), knots.back()))
        knots.pop_back();

    // Four knots make 4 sections when closed and 3 when open, so 64 or 48 samples follow the
    // first.
    const int sections = static_cast<int>(knots.size()) - (closed ? 0 : 1);
    distances.assign(1, 0);
    glm::vec3 previous = knots.front();
    for (int sample = 1; sample <= sections * samplesPerSection; ++sample) {
        const glm::vec3 point = AtSample(static_cast<float>(sample));
        distances.push_back(distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

glm::vec3 Spline::At(float share) const
{
    if (closed)
        share -= std::floor(share);
    const float distance = std::max(share, 0.0f) * distances.back();
    // Finds the first sample strictly further on. The table starts at 0, so there is one before
    // it, and the gap between the two, by which the distance is divided below, is above zero.
    const auto after = std::ranges::upper_bound(distances, distance);
    if (after == distances.end())
        return closed ? knots.front() : knots.back();
    const float within = (distance - after[-1]) / (after[0] - after[-1]);
    return AtSample(static_cast<float>(after - distances.begin() - 1) + within);
}

glm::vec3 Spline::Heading(float share, float lookAhead) const
{
    // Near the end of an open curve both points would meet and leave no direction, so the nearer
    // one is held back: with a look-ahead of 0.1, a share of 1 looks from 0.9 to 1.
    const float from = closed ? share : std::min(share, 1 - lookAhead);
    return At(from + lookAhead) - At(from);
}

glm::vec3 Spline::Knot(int index) const
{
    const int count = static_cast<int>(knots.size());
    if (closed)
        return knots[(index + count) % count];
    // An open curve runs straight on beyond its ends.
    if (index < 0)
        return 2.0f * knots[0] - knots[1];
    if (index >= count)
        return 2.0f * knots[count - 1] - knots[count - 2];
    return knots[index];
}

glm::vec3 Spline::AtSample(float sample) const
{
    // Sample 40 lies in section 2 at t = 0.5, halfway between knots 2 and 3.
    const int section = static_cast<int>(sample) / samplesPerSection;
    const float t = sample / samplesPerSection - static_cast<float>(section);
    const glm::vec3 a = Knot(section - 1), b = Knot(section), c = Knot(section + 1), d = Knot(section + 2);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

} // namespace engine
