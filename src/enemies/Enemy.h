#pragma once

#include "core/BaseBehaviour.h"

namespace outgrow {

/// An enemy.
class Enemy : public BaseBehaviour {
    COMPONENT(Enemy, BaseBehaviour)

    // TODO(enemies): a stand-in, with only what the ship needs.
    enum class RANK { Normal };
    static constexpr float baseRammingTimeDamage = 4;
    RANK myRank = RANK::Normal;
    bool isAdamant = false;
    double differenceHitPoint = 0;
    Vec3 getDamagePosition{};
};

} // namespace outgrow
