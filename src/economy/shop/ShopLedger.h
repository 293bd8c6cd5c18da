#pragma once

#include "economy/shop/ShopCatalogue.h"
#include "economy/shop/ShopRecord.h"

namespace outgrow {

/// The coin centre's till: what has been bought, what each thing costs now, and the renewal that restocks the shelves.
class ShopLedger {
public:
    using SavingCatalogData = ShopRecord;
    using SAVET = ShopRecord::SAVET;

    static constexpr auto PURCHASED_COINSHOP_ITEM_KEY = "purchasedCoinShopItems";
    static inline ShopRecord saveData;

    static bool IsPurchased(ShopItem item) { return saveData.IsActive(SAVET::Purchased, item); }
    /// The first ally has been taken.
    static bool IsShopTutorialFinished() { return IsPurchased(ShopItem::FriendWeapon_Msec0_HandGun); }

    /// Negative where the player pays, and positive for a reward.
    static int GetCurrentPrice(const ShopEntry& entry);
    /// The balance covers it. Being able to afford a conversion is what earns that achievement.
    static bool CanPurchase(const ShopEntry& entry);
    /// Buys or claims an item, whole or not at all.
    static bool Purchase(ShopItem itmType);
    /// Books a signed price in the tab's currency.
    static void Pay(ShopCategory category, int crrntPrice);

    /// Puts the consumables back on sale, and for a new universe also whatever lasted for the old one.
    static void Renew_CoinCenter(bool isForNewUniv);

    static void Load();
    static void Save();

private:
    static void UseImmediately(const ShopEntry& entry);
    static void ResetPurchaseData(const ShopEntry& entry);
};

} // namespace outgrow
