#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The rift that a fallen boss leaves. It swells as it drifts towards the top of the screen.
class BossExplosion : public Behaviour {
    COMPONENT(BossExplosion, Behaviour, goalPos)

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Vec3 goalPos{0, 0, 13};
    Ref<ParticleSystem> pSys;
    float initSizeM = 1;
    float speedPerSec = 1;
    bool isReached = false;
};

} // namespace outgrow
