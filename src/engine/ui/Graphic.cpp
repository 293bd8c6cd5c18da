/*
 * Settles whether a graphic takes taps, clamps vertex colours, and picks raster sizes that need
 * not change at each step of a growing or shrinking picture.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Painter.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
namespace {

constexpr float sameSize = 0.002f;
constexpr float mostMagnified = 1.3f;
constexpr float mostReduced = 0.6f;

bool IsRatioWithin(Vec2 size, Vec2 reference, float low, float high)
{
    return glm::all(glm::greaterThanEqual(size, reference * low)) &&
           glm::all(glm::lessThanEqual(size, reference * high));
}

} // namespace

bool Graphic::TakesTaps() const
{
    return takesTaps ? *takesTaps : Owner().Get<PointerHandler>() != nullptr;
}

PaintVertex Graphic::Vertex(Vec2 pixel, Vec2 uv, Color color)
{
    return {pixel, uv, glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f)};
}

bool Resolution::Follow(Vec2 wanted)
{
    const bool isAtRest = IsRatioWithin(wanted, std::exchange(lastWanted, wanted), 1 - sameSize, 1 + sameSize);
    // At rest the value must match within 0.2%; in motion the wanted size may be 0.6 to 1.3 times
    // it. From 100, a first 120 keeps 100 and a second 120 sets 120. The initial zero fits no
    // positive size, so the first one is taken.
    if (IsRatioWithin(wanted, value, isAtRest ? 1 - sameSize : mostReduced, isAtRest ? 1 + sameSize : mostMagnified))
        return false;
    value = wanted;
    return true;
}

} // namespace engine
