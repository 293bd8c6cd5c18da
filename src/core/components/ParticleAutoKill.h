#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Returns a pooled effect when its particles are spent, or when the battle that it belongs to is over.
class ParticleAutoKill : public Behaviour {
    COMPONENT(ParticleAutoKill, Behaviour)

    /// While more effects than this are live, ordinary enemies skip their small ones.
    static constexpr int maxInstanceNum = 512;
    static inline int currentInstanceNum = 0;

    void Awake() override { pS = Owner().GetInChildren<ParticleSystem>(); }
    void OnEnable() override { ++currentInstanceNum; }
    void OnDisable() override;
    void Update() override;

private:
    Ref<ParticleSystem> pS;
};

} // namespace outgrow
