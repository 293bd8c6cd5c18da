/*
 * Draws one quad from the first and third axes of its object's world matrix, enlarged when it
 * would be seen too small.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Draw(DrawList& list)
{
    const Material& look = CurrentMaterial();
    const Mat4 pose = Owner().WorldMatrix();
    Vec3 across = Vec3(pose[0]) * size.x;
    Vec3 up = Vec3(pose[2]) * size.y;
    // The least size is of what is seen, after any magnification.
    const float longer = std::max(glm::length(across), glm::length(up)) * list.Magnification();
    // A length of zero cannot be divided by, so such a picture stays unseen. Seen length 1 with a
    // least size of 2 doubles both sides.
    if (longer > 0 && longer < leastSize) {
        across *= leastSize / longer;
        up *= leastSize / longer;
    }
    // Taken after the enlarging, which therefore leaves the pivot in place.
    const Vec3 centre = Vec3(pose[3]) + across * (0.5f - pivot.x) + up * (0.5f - pivot.y);
    list.BeginQuads((sprite ? sprite : look.texture).get(), look.blend, look.glow, order, centre);
    list.AddQuad(centre, across * 0.5f, up * 0.5f, ToVec4(look.FlatColor() * color), look.UvPlacement());
}

} // namespace engine
