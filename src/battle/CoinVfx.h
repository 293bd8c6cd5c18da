#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Flies coins across the interface, one after another, from one place in the world to another.
class CoinVfx : public Behaviour {
    COMPONENT(CoinVfx, Behaviour)

    /// A `FundCoin` pays a battle coin's value into the fund when it arrives; the others are only for show.
    enum class COIN { Fund = 1, FundCoin, RareCoin, IdleCoinAdButton = 5 };

    static inline Ref<CoinVfx> Instance;

    static void Show(COIN kind, int n, Vec3 start, Vec3 end);

    void Awake() override { Instance = this; }
};

} // namespace outgrow
