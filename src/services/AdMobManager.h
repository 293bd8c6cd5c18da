#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The advertisements.
class AdMobManager : public Behaviour {
    COMPONENT(AdMobManager, Behaviour, intrsttlAdButton)

    static inline Ref<AdMobManager> Instance;

    // TODO(services): a stand-in, with only what the idle target calls.
    Ref<Button> intrsttlAdButton;
    static bool IsTimeToAddIntrsttlAd() { return false; }
    int AddIntrsttlAdStock(int /*adding*/) { return 0; }
};

} // namespace outgrow
