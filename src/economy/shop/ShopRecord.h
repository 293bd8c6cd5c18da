#pragma once

#include "economy/shop/ShopEntry.h"

namespace outgrow {

/// What is saved of the coin centre, known elsewhere as `CoinShopMenu::SavingCatalogData`. The field names are the
/// stored format.
struct ShopRecord {
    /// An item's flags: bought, ever listed, ever seen on sale, and (for a booster) waiting for the next battle.
    enum class SAVET { Purchased, OncePresale, OnceOnsale, Oneshot_NxtBttl };

    static constexpr int MAX_CATALOGBLUEPRINTS_NUM = 4096;
    static constexpr int COIN_SHOP_VERSION = 1;
    using ItemFlags = std::array<bool, MAX_CATALOGBLUEPRINTS_NUM>;

    /// By tab: the player has seen what is new there.
    std::array<bool, shopCategoryCount> isNotifiersConfirmed{};
    /// By condition: its rows have been listed, and so stay listed.
    std::array<bool, static_cast<size_t>(SaleCondition::LastIndex) + 1> accomplishedPresaleCNDTYPE_InInt{};
    int renewalSaleCount_Univ = 0;
    bool isShopRenewalNotifierVisible = false;
    ItemFlags isPurchased_ITEMint{};
    ItemFlags isOncePresale_ITEMint{};
    ItemFlags isOnceOnsale_ITEMint{};
    ItemFlags isOneshot_ActiveNextBattle_ITEMint{};
    int version = COIN_SHOP_VERSION;
    /// Has the record saved at the end of this frame.
    bool isDirty = false;

    FIELDS(isNotifiersConfirmed, accomplishedPresaleCNDTYPE_InInt, renewalSaleCount_Univ, isShopRenewalNotifierVisible,
           isPurchased_ITEMint, isOncePresale_ITEMint, isOnceOnsale_ITEMint, isOneshot_ActiveNextBattle_ITEMint,
           version, isDirty)

    bool IsActive(SAVET saveType, ShopItem item) const { return (this->*FlagsOf(saveType)).at(Index(item)); }
    void SetActive(SAVET saveType, ShopItem item, bool isActive)
    {
        Change((this->*FlagsOf(saveType)).at(Index(item)), isActive);
    }

    bool HasNews(ShopCategory tab) const { return !isNotifiersConfirmed.at(Index(tab)); }
    void SetNotifierConfirmed(bool isConfirmed, ShopCategory tab)
    {
        Change(isNotifiersConfirmed.at(Index(tab)), isConfirmed);
    }
    void SetShopRenewalNotifierVisible(bool isVisible) { Change(isShopRenewalNotifierVisible, isVisible); }
    /// Not worth a save of its own.
    bool& PreSaleLatch(SaleCondition condition) { return accomplishedPresaleCNDTYPE_InInt.at(Index(condition)); }

private:
    static size_t Index(auto member) { return static_cast<size_t>(member); }

    static ItemFlags ShopRecord::* FlagsOf(SAVET saveType)
    {
        constexpr std::array flags{&ShopRecord::isPurchased_ITEMint, &ShopRecord::isOncePresale_ITEMint,
                                   &ShopRecord::isOnceOnsale_ITEMint, &ShopRecord::isOneshot_ActiveNextBattle_ITEMint};
        return flags.at(Index(saveType));
    }

    void Change(bool& flag, bool value) { isDirty |= std::exchange(flag, value) != value; }
};

} // namespace outgrow
