#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The stocks that refill with time.
class GiftTimer : public Behaviour {
    COMPONENT(GiftTimer, Behaviour)

    // TODO(economy): a stand-in, with only what the game flow calls.
    enum class GIFT_NAME { GiftAd = 7, StartButton = 13 };

    int CurrentPermissions(GIFT_NAME target) const { return target == GIFT_NAME::StartButton ? 1 : 0; }
    bool AddPermissionNum(GIFT_NAME /*target*/, int /*value*/) { return false; }
};

} // namespace outgrow
