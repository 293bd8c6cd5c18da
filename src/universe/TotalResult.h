#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The panel of the player's totals, shown round the making of a universe.
class TotalResult : public Behaviour {
    COMPONENT(TotalResult, Behaviour)

    static inline Ref<TotalResult> Instance;
    void Awake() override { Instance = this; }

    // TODO(portals): a stand-in, with only what the cover calls.
    enum class LAYOUT { AfterGeneration };

    void Display(LAYOUT /*layout*/, bool /*isVisible*/, float /*duration*/) {}
};

} // namespace outgrow
