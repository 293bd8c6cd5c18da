/*
 * Records the flames' size and speed once and scales from those figures, so that repeated updates
 * do not compound.
 */
#include "player/flight/JetFlareScaler.h"

namespace outgrow {

REGISTER_COMPONENT(JetFlareScaler);

void JetFlareScaler::Awake()
{
    Owner().ForEachInChildren<ParticleSystem>(
        [this](ParticleSystem& system) { flames.push_back({system, system.size, system.speed}); }, Search::All);
}

void JetFlareScaler::UpdateScale()
{
    // A mirrored object has a negative scale, hence the absolute value. With the limit on, 0.5
    // becomes 1.6.
    const float mag = std::max(std::abs(Owner().WorldScale().x), hasLowLim ? lowLimMag : 0);
    for (const Flame& flame : flames) {
        flame.system->size = flame.size * mag;
        flame.system->speed = flame.speed * mag;
    }
}

} // namespace outgrow
