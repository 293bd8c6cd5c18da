/*
 * Resets the weapon's local transform and stops its body each frame, so knocks cannot accumulate.
 */
#include "enemies/bosses/BossWeaponController.h"

#include "core/UtilityTool.h"

namespace outgrow {

REGISTER_COMPONENT(BossWeaponController);

void BossWeaponController::Update()
{
    UtilityTool::ResetTransformLocal(Owner());
    Owner().Require<Body>().Stop();
}

} // namespace outgrow
