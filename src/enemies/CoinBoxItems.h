#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The items that a coin box holds beside its coins.
struct CoinBoxItems {
    bool hasCoinShopRenewalItem = false;
    bool hasGiftAdItem = false;
    bool hasboostItem = false;

    /// In a daily run every box of a zone holds the same.
    static CoinBoxItems Roll();
    /// Lets out the most precious one that is left, if any.
    void ReleaseOne(Object& box);
};

} // namespace outgrow
