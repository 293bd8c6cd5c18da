#pragma once

#include "core/Engine.h"

namespace outgrow {

/// A hand that taps at its own position, over and over. It reaches in from the middle of the screen, so that it never
/// hangs over an edge.
class PointingHand : public Behaviour {
    COMPONENT(PointingHand, Behaviour, arm, glove, ripple)

    void Awake() override;
    void LateUpdate() override;

private:
    /// Mirrored on the right half of the screen.
    Ref<Object> arm;
    Ref<Object> glove;
    Ref<Graphic> ripple;
};

} // namespace outgrow
