#pragma once

#include "economy/shop/ShopEntry.h"

namespace outgrow {

/// Decides from the player's progress which entries are on sale, and which are already shown as coming soon.
class SaleRules {
public:
    static bool IsCondition_OnSale(SaleCondition condition);
    /// On sale or coming soon. Once that has been so, it stays so until the entry is restocked.
    static bool IsCondition_PreSale(SaleCondition condition);
    /// The coin centre has a row for it.
    static bool IsPrintable(const ShopEntry& entry);
    /// What the player must do to put it on sale; empty where the entry's own text says so.
    static std::string GetPreSaleWord(SaleCondition condition);
    /// One star for the commonest.
    static std::string GetRarityStarString(int rrtyIndex);
};

} // namespace outgrow
