/*
 * Takes the trail's designed time and widths once, and derives every later value from them.
 * Enabling switches the trail off; the first update after it starts the routine that switches it
 * on again.
 */
#include "core/components/TrailRendererReset.h"

namespace outgrow {

REGISTER_COMPONENT(TrailRendererReset);

void TrailRendererReset::Awake()
{
    trail = Owner().Require<Trail>();
    initTime = trail->time;
    initStartWidth = trail->startWidth;
    initEndWidth = trail->endWidth;
}

void TrailRendererReset::OnEnable()
{
    trail->SetEnabled(false);
    isInitialized = false;
}

void TrailRendererReset::Update()
{
    if (!std::exchange(isInitialized, true))
        Run(Restart());
    else if (isUpdateScale)
        FitWidths();
}

Routine TrailRendererReset::Restart()
{
    trail->SetEnabled(true);
    // Zero for one frame, then the designed time by the scale: 2 at scale 0.5 gives 1.
    trail->time = 0;
    FitWidths();
    co_await NextFrame();
    trail->time = initTime * Owner().WorldScale().x;
}

void TrailRendererReset::FitWidths()
{
    const float scale = Owner().WorldScale().x;
    trail->startWidth = initStartWidth * scale;
    trail->endWidth = initEndWidth * scale;
}

} // namespace outgrow
