#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Keeps the flames on and below its object in proportion to the object's scale in the world.
class JetFlareScaler : public Behaviour {
    COMPONENT(JetFlareScaler, Behaviour, hasLowLim)

    void Awake() override;
    void Update() override { UpdateScale(); }
    void UpdateScale();

private:
    /// A particle system, with the size and speed that its template gave it.
    struct Flame {
        Ref<ParticleSystem> system;
        float size;
        float speed;
    };

    static constexpr float lowLimMag = 1.6f;

    /// Keeps the flames of a tiny ship large enough to find it by.
    bool hasLowLim = false;
    std::vector<Flame> flames;
};

} // namespace outgrow
