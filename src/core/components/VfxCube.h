#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Tints a fund cube by the amount that it stands for. All cubes share the tint of the latest.
class VfxCube : public Behaviour {
    COMPONENT(VfxCube, Behaviour, mRndrr, pSys)

    /// The fund in each of the cubes about to be shown.
    static inline double colorScore = 0;

    void OnEnable() override { isInitialized = false; }
    void Update() override;

private:
    static constexpr float bodyShade = 0.75f;

    Ref<Renderer> mRndrr;
    Ref<ParticleSystem> pSys;
    bool isInitialized = false;
};

} // namespace outgrow
