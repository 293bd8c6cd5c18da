/*
 * On the first update after each enabling, colours the shared material and, at half its alpha, the
 * particles.
 */
#include "core/components/VfxCube.h"

#include "text/FormatNumber.h"

namespace outgrow {

REGISTER_COMPONENT(VfxCube);

void VfxCube::Update()
{
    if (std::exchange(isInitialized, true))
        return;
    const Color color = FormatNumber::GetColor(colorScore);
    mRndrr->SharedMaterial().color = color * bodyShade;
    pSys->color = color.WithAlpha(color.a / 2);
}

} // namespace outgrow
