/*
 * Each frame moves the texture offset on and sets the alpha from the root's scale: 0.5 gives 1,
 * and 1 gives 0.5.
 */
#include "core/components/textureUV_Animator.h"

namespace outgrow {

REGISTER_COMPONENT(textureUV_Animator);

void textureUV_Animator::Update()
{
    offset += Vec2(scrollSpeedU, scrollSpeedV) * Time::Delta();
    Material& material = rend->OwnMaterial();
    material.textureOffset = offset;
    material.color.a = largestOpaqueScale / std::max(largestOpaqueScale, Owner().Root().LocalScale().x);
}

} // namespace outgrow
