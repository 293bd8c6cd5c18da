#pragma once

#include "core/PoolTags.h"

namespace outgrow {

/// A unit of the floating shield.
class FloatingParasol : public Behaviour {
    COMPONENT(FloatingParasol, Behaviour)

    // TODO(allies): a stand-in, with only what the enemies need.
    void GetEnemyBullets(Vec3 /*position*/) {}
};

} // namespace outgrow
