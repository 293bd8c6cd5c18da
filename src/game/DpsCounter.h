#pragma once

#include "core/PoolTags.h"

namespace outgrow {

/// The damage-per-second meter.
class DpsCounter {
public:
    // TODO(screens): a stand-in, with only what the enemies need.
    static void Submit(double /*damage*/) {}
};

} // namespace outgrow
