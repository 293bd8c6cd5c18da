/*
 * Records the trail's two widths in Awake and rewrites them every frame as multiples of the ship's
 * draw scale, so the scaling does not compound.
 */
#include "core/components/ScaleTrailRenderers.h"

#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(ScaleTrailRenderers);

void ScaleTrailRenderers::Awake()
{
    trail = Owner().Require<Trail>();
    startWidth = trail->startWidth;
    endWidth = trail->endWidth;
}

void ScaleTrailRenderers::Update()
{
    trail->startWidth = startWidth * GameController::playerScaleMagOnDraw;
    trail->endWidth = endWidth * GameController::playerScaleMagOnDraw;
}

} // namespace outgrow
