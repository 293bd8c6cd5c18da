#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The preparation screen.
class PrepareBattle {
public:
    // TODO(flow): a stand-in, with only what projectiles ask.
    static bool IsPreparingBattle() { return false; }
};

} // namespace outgrow
