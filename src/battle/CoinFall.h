#pragma once

#include "core/Engine.h"

namespace outgrow {

/// A fund cube or a coin, on its way to the ship.
class CoinFall {
public:
    // TODO(battle): a stand-in, with only what the game flow calls.
    static void InitCube() {}
};

} // namespace outgrow
