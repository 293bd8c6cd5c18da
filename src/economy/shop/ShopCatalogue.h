#pragma once

#include "economy/shop/ShopEntry.h"

namespace outgrow {

/// Everything that the coin centre has to offer, and how each thing looks and reads outside the list.
class ShopCatalogue {
public:
    using ITEM = ShopItem;
    using CATEGORY = ShopCategory;
    using PURCHASE = PurchaseKind;
    using CND_TYPE = SaleCondition;
    using CS_Catalog = ShopEntry;

    static const std::vector<ShopEntry> catalogsBluePrints;
    /// Of the panel that heads the soul chamber, which sells nothing.
    static const ShopEntry soulInfoEntry;

    /// None for an item that is not sold.
    static const ShopEntry* FindEntry(ShopItem item);
    static std::string IconOf(ShopItem item);
    static bool IsPrepareBattleShopItem(const ShopEntry& entry) { return entry.IsBooster(); }
    /// An ally's model, from the pool. One that has none gets a flag to wave, or nothing.
    static Ref<Object> SpawnPropItem(Ref<Object> parent, ShopItem itemType, bool isDefaultFlag);

    // The purchase dialog's texts (ShopDescriptions.cpp)

    static std::string DescriptionText(ShopItem itemType);
    static std::string ItemFlavorText(ShopItem itemType);
};

} // namespace outgrow
