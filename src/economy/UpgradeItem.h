#pragma once

#include "core/Engine.h"
#include "economy/ShopItem.h"

namespace outgrow {

/// The levels of the coin centre's permanent items.
class UpgradeItem : public Behaviour {
    COMPONENT(UpgradeItem, Behaviour)

    static inline Ref<UpgradeItem> Instance;
    void Awake() override { Instance = this; }

    // TODO(shop): a stand-in, with only what the economy and the dialog call.
    static void DisableAllItemLevelUpgradePermissions() {}
    int ItemLevel(ShopItem /*target*/) const { return 0; }
    int ItemLevelPrice(ShopItem /*target*/) const { return 0; }
    std::string ItemLvInfoString(ShopItem /*target*/) const { return {}; }
    std::string ItemNextLevelEffectString(ShopItem /*target*/, const std::string& /*priceString*/) const { return {}; }
    void PurchaseItemLevel(ShopItem /*target*/) {}
    void PRNG_SetItemLevelUpgradePermissions() {}
};

} // namespace outgrow
