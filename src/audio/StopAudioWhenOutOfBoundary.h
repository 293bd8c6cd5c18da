#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Sits beside an object's looping source. The loop is at full volume only on the stage in battle; off the stage it is
/// faint, and ends after the pass it is on.
class StopAudioWhenOutOfBoundary : public Behaviour {
    COMPONENT(StopAudioWhenOutOfBoundary, Behaviour)

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    Ref<AudioSource> myAudioSrc;
    float volume = 1;
};

} // namespace outgrow
