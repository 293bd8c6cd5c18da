#include "engine/render/DiscRenderer.h"

#include "engine/render/DrawList.h"

#include <array>

namespace engine {
namespace {

/// Where the alpha falls to, at shares of the radius: the soft sprite's gradient, which runs straight between them.
constexpr std::array<std::pair<float, float>, 6> falloff{
    {{0.0f, 1.0f}, {0.15f, 0.85f}, {0.35f, 0.48f}, {0.55f, 0.2f}, {0.75f, 0.06f}, {1.0f, 0.0f}}};
/// The rim lies just inside the square of the disc's size, as the soft sprite's circle does in its picture.
constexpr float rimShare = 31.0f / 32.0f;
/// Enough that the rings' straight sides stray from circles by less than a level of colour.
constexpr int spokes = 24;

} // namespace

REGISTER_COMPONENT(DiscRenderer);

void DiscRenderer::Draw(DrawList& list)
{
    const Material& look = CurrentMaterial();
    const Mat4 pose = Owner().WorldMatrix();
    const Vec3 centre(pose[3]);
    const Vec3 across = Vec3(pose[0]) * (size.x * rimShare / 2);
    const Vec3 up = Vec3(pose[2]) * (size.y * rimShare / 2);
    const glm::vec4 tint = ToVec4(look.FlatColor() * color);

    std::array<Vec3, spokes + 1> toRim;
    for (int spoke = 0; spoke <= spokes; ++spoke) {
        const float turn = float(spoke % spokes) / float(spokes) * 2 * pi;
        toRim[spoke] = across * std::cos(turn) + up * std::sin(turn);
    }
    list.BeginQuads(nullptr, look.blend, look.glow, order, centre);
    for (size_t ring = 1; ring < falloff.size(); ++ring) {
        const auto [inner, innerAlpha] = falloff[ring - 1];
        const auto [outer, outerAlpha] = falloff[ring];
        const glm::vec4 innerColor(Vec3(tint), tint.a * innerAlpha);
        const glm::vec4 outerColor(Vec3(tint), tint.a * outerAlpha);
        for (int spoke = 0; spoke < spokes; ++spoke) {
            list.AddQuad({{{centre + toRim[spoke] * inner, {}, innerColor},
                           {centre + toRim[spoke] * outer, {}, outerColor},
                           {centre + toRim[spoke + 1] * outer, {}, outerColor},
                           {centre + toRim[spoke + 1] * inner, {}, innerColor}}});
        }
    }
}

} // namespace engine
