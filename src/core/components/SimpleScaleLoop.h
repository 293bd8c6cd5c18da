#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Pulses its object: it shrinks to its size, rests for as long, and jumps back.
class SimpleScaleLoop : public Behaviour {
    COMPONENT(SimpleScaleLoop, Behaviour, startScaleMag, endScaleMag, duration)

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    float startScaleMag = 2;
    float endScaleMag = 1;
    /// Half a fade time unless it is set.
    float duration = 0;

private:
    float initScaleMag = 1;
    float waitLeft = 0;
};

} // namespace outgrow
