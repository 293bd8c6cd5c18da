#pragma once

#include "core/Engine.h"
#include "economy/CoinShopMenu.h"

namespace outgrow {

/// One row of the coin centre, or of the preparation screen's shop.
class CoinShopCatalog : public Behaviour {
    COMPONENT(CoinShopCatalog, Behaviour)

    // TODO(shop): a stand-in, with only what the game flow calls.
    bool shouldRestart = false;
    bool isForPrepareBattle = false;
    enum class SALE_STATE { PreSale, OnSale, Purchased, Upgradeable };
    ShopItem myItemType = ShopItem::None;
    CoinShopMenu::CATEGORY myCategory = CoinShopMenu::CATEGORY::Cnvrsn;
    Ref<Image> itemSlot;
    int DisplayingPrice() const { return 0; }
    Color MyItemImageColor() const { return Color::white; }
    SALE_STATE GetMySaleState() const { return SALE_STATE::OnSale; }
    bool IsUpgradeableItem() const { return false; }
    bool IsUpgradeable() const { return false; }
};

} // namespace outgrow
