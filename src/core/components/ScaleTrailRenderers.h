#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Widens its object's trail as the ship grows.
class ScaleTrailRenderers : public Behaviour {
    COMPONENT(ScaleTrailRenderers, Behaviour)

    void Awake() override;
    void Update() override;

private:
    Ref<Trail> trail;
    float startWidth = 0;
    float endWidth = 0;
};

} // namespace outgrow
