#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Draw(DrawList& list)
{
    const Material& look = CurrentMaterial();
    const Mat4 pose = Owner().WorldMatrix();
    const Vec3 across = pose[0] * size.x;
    const Vec3 up = pose[2] * size.y;
    const Vec3 centre = Vec3(pose[3]) + across * (0.5f - pivot.x) + up * (0.5f - pivot.y);
    list.BeginQuads((sprite ? sprite : look.texture).get(), look.blend, look.glow, order, centre);
    list.AddQuad(centre, across * 0.5f, up * 0.5f, ToVec4(look.FlatColor() * color), look.UvPlacement());
}

} // namespace engine
