#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Sizes the particles on and below its object by a curve of the object's scale.
class ParticleScaler : public Behaviour {
    COMPONENT(ParticleScaler, Behaviour, scalingEase)

    NAMED_MEMBER_ENUM(SCALING_EASE, Unset, LogBaseTwo, SquareRoot, Square);

    void Awake() override;
    void Update() override;

private:
    struct Original {
        Ref<ParticleSystem> system;
        float size;
        float lengthScale;
        float velocityScale;
    };

    float Factor() const;

    SCALING_EASE scalingEase = SCALING_EASE::SquareRoot;
    std::vector<Original> originals;
};

} // namespace outgrow
