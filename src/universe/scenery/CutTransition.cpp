/*
 * Lets looping effects outlast their zone: they loop until one fade after the zone index changes,
 * then get a limited time to run out, but leaving battle destroys them at once.
 */
#include "universe/scenery/CutTransition.h"

#include "game/controller/ControllerState.h"

namespace outgrow {
namespace {

constexpr float longestRunOutFT = 4;

} // namespace

REGISTER_COMPONENT(CutTransition);

void CutTransition::Awake()
{
    Run(BridgeFrom(UniverseState::CurrentZoneIndex()));
}

void CutTransition::Update()
{
    if (FlowState::gameState != GAME_STATE::Battle)
        Destroy(Owner());
}

Routine CutTransition::BridgeFrom(int zone)
{
    co_await Until([zone] { return UniverseState::CurrentZoneIndex() != zone; });
    co_await Seconds(FlowState::FadeTime());
    float longest = 0;
    Owner().ForEachInChildren<ParticleSystem>([&longest](ParticleSystem& effect) {
        effect.loop = false;
        longest = std::max(longest, effect.duration);
    });
    // With a fade of 1 s, a longest effect of 9 s is cut to 4 s, and no effects at all still wait
    // 1 s.
    Destroy(Owner(), Clamp(longest, FlowState::FadeTime(), longestRunOutFT * FlowState::FadeTime()));
}

} // namespace outgrow
