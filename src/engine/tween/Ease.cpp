/*
 * Maps a share of time to progress. Eased settles both ends itself and picks a curve for what lies
 * between; the curves are written in their "in" form, from which Out and InOut make the others by
 * mirroring.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace engine {
namespace {

float InQuad(float t)
{
    return t * t;
}
float InCubic(float t)
{
    return t * t * t;
}
float InQuint(float t)
{
    return t * t * t * t * t;
}
float InSine(float t)
{
    return 1 - std::cos(t * pi / 2);
}

/// Arcs of one parabola, each half as wide as the next; the last is cut off at its top.
float InBounce(float t)
{
    constexpr float span = 2.75f;
    constexpr struct {
        float middle, halfWidth;
    } arcs[] = {{0.125f, 0.125f}, {0.5f, 0.25f}, {1.25f, 0.5f}, {span, 1}};
    // Time is stretched to 2.75 units, and the first arc that reaches the place is used. At t =
    // 0.5 the place is 1.375, in the third arc, giving 0.25 - 0.015625 = 0.234375.
    for (const auto [middle, halfWidth] : arcs) {
        const float offset = t * span - middle;
        if (offset <= halfWidth)
            return halfWidth * halfWidth - offset * offset;
    }
    return 1;
}

float InElastic(float t)
{
    constexpr float period = 0.3f;
    constexpr float doublings = 10;
    return std::exp2(doublings * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
}

float Out(float (*in)(float), float t)
{
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t)
{
    // Both halves give 0.5 in the middle, so they join without a jump.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float t)
{
    // The ends are set here because a curve may miss them: InElastic gives about -0.0005 at 0.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return Out(InSine, t);
    case Ease::InOutSine: return InOut(InSine, t);
    case Ease::InQuad: return InQuad(t);
    case Ease::Unset:
    case Ease::OutQuad: return Out(InQuad, t);
    case Ease::InOutQuad: return InOut(InQuad, t);
    case Ease::OutCubic: return Out(InCubic, t);
    case Ease::InQuint: return InQuint(t);
    case Ease::InElastic: return InElastic(t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return Out(InBounce, t);
    }
    return t;
}

} // namespace engine
