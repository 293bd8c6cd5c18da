#pragma once

#include "core/PoolTags.h"

namespace outgrow {

/// A fund cube or a coin, on its way to the ship.
class CoinFall : public Behaviour {
    COMPONENT(CoinFall, Behaviour)

    // TODO(drops): a stand-in, with only what the enemies need.
    static constexpr int MAX_INSTANCE_NUM = 100;
    static inline int currentFundItemInstanceNum = 0;
    double giveScore = 0;
    Vec3 initDirection{};
    static void InitCube() {}
    void Update() override { Owner().SetActive(false); }
};

} // namespace outgrow
