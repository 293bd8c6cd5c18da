#pragma once

#include "core/BaseBehaviour.h"

namespace outgrow {

/// A damage number that floats up from a hit.
class DisplayFloatingDamage : public BaseBehaviour {
    COMPONENT(DisplayFloatingDamage, BaseBehaviour)

    // TODO(screens): a stand-in, with only what the ship calls.
    static constexpr int maxInstanceNum = 32;
    static inline int instanceNum = 0;
    bool isPlayerBullet = false;
    bool isGetCriticalHit = false;
    bool isRammingDamage = false;
    void SetDamageNumber(double /*damage*/) { Owner().SetActive(false); }
};

} // namespace outgrow
