#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Keeps the effects below it playing until the next zone has begun, then lets them run out.
class CutTransition : public Behaviour {
    COMPONENT(CutTransition, Behaviour)

    void Awake() override;
    void Update() override;

private:
    Routine BridgeFrom(int zone);
};

} // namespace outgrow
