#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Sits beside a source that loops by itself, and keeps a swarm of such objects from all being heard: each one that is
/// enabled stops the one enabled seven before it.
class LimitLoopAudio : public Component {
    COMPONENT(LimitLoopAudio, Component)

    void OnEnable() override;

private:
    static constexpr size_t limitNum = 8;

    static inline std::array<Ref<AudioSource>, limitNum> externalLoopSEs;
    static inline size_t currentIndex = 0;
};

} // namespace outgrow
