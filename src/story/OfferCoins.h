#pragma once

#include "core/Engine.h"
#include "core/PoolTags.h"

namespace outgrow {

/// The coins on show in a video offer. They circle its emblem, and fly to their counter once they are earned. They are
/// only a picture: a coin that the pool has not supplied arrives all the same.
class OfferCoins : public Behaviour {
    COMPONENT(OfferCoins, Behaviour)

    /// Brings the coins in one by one, evenly spaced.
    void Circle(Vec3 center, int count, VfxTag tag, float scale);
    /// Calls `onArrival` once for each coin.
    void Deliver(Vec3 goal, const std::function<void()>& onArrival);
    /// Gives the coins back to the pool. None arrives after this.
    void Clear();

private:
    struct Coin {
        Ref<Object> object;
        RoutineHandle circling;
        Tween motion;

        void Release();
    };

    Routine CircleCoin(size_t index, VfxTag tag, float scale);
    Routine DeliverCoin(size_t index, Vec3 goal, std::function<void()> onArrival);
    /// The coin's turn within a span of so many fade times, in seconds.
    float Delay(size_t index, float spanFT) const;

    std::vector<Coin> coinIcons;
    std::array<Vec3, 8> adjustedCoinPath{};
};

} // namespace outgrow
