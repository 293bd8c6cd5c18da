/*
 * Records each particle system's size, length scale and velocity scale once in Awake, then
 * rewrites them every frame as multiples of those records. Working from the originals keeps the
 * scaling from compounding.
 */
#include "core/components/ParticleScaler.h"

namespace outgrow {

REGISTER_COMPONENT(ParticleScaler);

void ParticleScaler::Awake()
{
    Owner().ForEachInChildren<ParticleSystem>([this](ParticleSystem& system) {
        originals.push_back({system, system.size, system.lengthScale, system.velocityScale});
    });
}

void ParticleScaler::Update()
{
    const float factor = Factor();
    for (const Original& original : originals) {
        original.system->size = factor * original.size;
        original.system->lengthScale = factor * original.lengthScale;
        original.system->velocityScale = factor * original.velocityScale;
    }
}

float ParticleScaler::Factor() const
{
    // A world scale of 8 gives a half of 4, and so a factor of 4 unset, 2 for LogBaseTwo, 2 for
    // SquareRoot and 16 for Square. The absolute value keeps a mirrored object's factor from
    // turning negative or failing in the root.
    const float half = 0.5f * std::abs(Owner().WorldScale().x);
    switch (scalingEase) {
    case SCALING_EASE::Unset: return half;
    // The floor of 1 keeps the logarithm from going negative; at a scale of 2 or less the factor
    // is 0.
    case SCALING_EASE::LogBaseTwo: return std::log2(std::max(half, 1.0f));
    case SCALING_EASE::SquareRoot: return std::sqrt(half);
    case SCALING_EASE::Square: return half * half;
    }
    return 1;
}

} // namespace outgrow
