/*
 * Settles competing requests for the time scale by priority, and registers the flow's values as
 * probes.
 */
#include "game/controller/FlowState.h"

namespace outgrow {

void FlowState::SetTimeScale(float value, int priority)
{
    // After a request of priority 2, one of 1 is ignored until a reset.
    if (priority < timeScalePriority)
        return;
    timeScalePriority = priority;
    Time::SetScale(value);
}

void FlowState::ResetTimeScale()
{
    timeScalePriority = 0;
    Time::SetScale(CurrentTimeScale);
}

REGISTER_PROBES(FlowState::gameState, FlowState::battleSubstate, FlowState::mainmenuSubstate, FlowState::isWarmingUpApp,
                FlowState::isStartPressed, FlowState::isCrossFadingPanels, FlowState::idleTimeInMainMenu,
                FlowState::systemLanguage, FlowState::bgmBPM);

} // namespace outgrow
