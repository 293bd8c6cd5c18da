#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The base of every pooled projectile.
class BaseBullet {
public:
    // TODO(player): a stand-in, with only what the game flow calls.
    static void AnimateAll() {}
    static void EndAll() {}
};

} // namespace outgrow
