#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Flies coins across the interface.
class CoinVfx {
public:
    // TODO(drops): a stand-in, with only what the economy and the dialog call.
    enum class COIN { Fund = 1 };

    static void Show(COIN /*kind*/, int /*n*/, Vec3 /*start*/, Vec3 /*end*/) {}
};

} // namespace outgrow
