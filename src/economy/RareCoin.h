#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The vaults of rare coins and souls.
class RareCoin : public Behaviour {
    COMPONENT(RareCoin, Behaviour)

    static inline Ref<RareCoin> Instance;
    void Awake() override { Instance = this; }

    // TODO(economy): a stand-in, with only what the game flow calls.
    enum class CURRENCY { RareCoin, Soul };

    static inline int displayingRareCoinNum = 0;
    static int DisplayingSoulCoinNum() { return 0; }
    static void SetCoinUI(CURRENCY /*currency*/) {}
};

} // namespace outgrow
