#pragma once

#include "core/Engine.h"

namespace outgrow {

/// One row of the coin centre, or of the preparation screen's shop.
class CoinShopCatalog : public Behaviour {
    COMPONENT(CoinShopCatalog, Behaviour)

    // TODO(economy): a stand-in, with only what the game flow calls.
    bool shouldRestart = false;
    bool isForPrepareBattle = false;
};

} // namespace outgrow
