#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Turns the battle's light to dusk while the game is slowed or paused.
class LightManager : public Behaviour {
    COMPONENT(LightManager, Behaviour, lights, glow, backdrop)

    void Start() override { orgGlowIntensity = glow->intensity; }
    void Update() override;

private:
    void SetDarkness(float value);

    std::vector<Ref<Light>> lights;
    Ref<Glow> glow;
    /// The camera that lays the backdrop beneath the battle.
    Ref<Camera> backdrop;

    float orgGlowIntensity = 1;
    bool isDark = false;
    /// 0 in full light, 1 at dusk.
    float darkness = 0;
    Tween transition;
};

} // namespace outgrow
