#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Restarts a pooled object's trail at each use, and fits it to the object's scale.
class TrailRendererReset : public Behaviour {
    COMPONENT(TrailRendererReset, Behaviour, isUpdateScale)

    void SetTrailDurationMultiplier(float multiplier) { trail->time = initTime * multiplier; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Routine Restart();
    void FitWidths();

    bool isUpdateScale = false;
    Ref<Trail> trail;
    float initTime = 0;
    float initStartWidth = 0;
    float initEndWidth = 0;
    bool isInitialized = false;
};

} // namespace outgrow
