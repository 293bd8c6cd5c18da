#pragma once

#include "economy/Perks.h"
#include "economy/shop/SaleCondition.h"
#include "text/WordKey.h"

namespace outgrow {

class CoinShopCatalog;

/// The coin centre's tabs: things for rare coins, achievements that pay them, and skills for souls.
NAMED_ENUM(ShopCategory, Cnvrsn, Achv, Soul);
constexpr size_t shopCategoryCount = 3;

/// How long a purchase lasts.
enum class PurchaseKind {
    Permanent,
    Consumable_ShopRenewal,
    /// A booster. It too comes back with a renewal, but only the preparation screen sells it.
    Consumable_Battle,
    Consumable_Univ,
    Skill_Univ,
};

/// One thing that the coin centre sells or awards, known elsewhere as `CoinShopMenu::CS_Catalog`.
struct ShopEntry {
    ShopCategory category = ShopCategory::Cnvrsn;
    ShopItem type = ShopItem::None;
    SaleCondition condition = SaleCondition::None;
    PurchaseKind purchaseType = PurchaseKind::Permanent;
    /// In rare coins: the price, or an achievement's reward.
    int coinPrice = 0;
    /// Under Icons/. Empty for a skill, which shows its button's icon.
    std::string_view icon;
    WORD_KEY nameKey = WORD_KEY::__none;
    WORD_KEY descKey = WORD_KEY::__none;
    WORD_KEY supplementKey = WORD_KEY::__none;
    std::vector<ITM_SPC> specs;
    /// The zone in which an ally fights.
    int locationMsecIndex = 0;
    /// These stand in where there is no key.
    std::string_view description;
    std::string_view supplement;

    bool IsFriendWeapon() const { return category == ShopCategory::Cnvrsn && purchaseType == PurchaseKind::Permanent; }
    bool IsBooster() const { return purchaseType == PurchaseKind::Consumable_Battle; }
    bool IsSkill() const { return purchaseType == PurchaseKind::Skill_Univ; }
    /// Every renewal of the shop brings it back.
    bool IsConsumable() const { return IsBooster() || purchaseType == PurchaseKind::Consumable_ShopRenewal; }

    std::string ItemSprite() const;
    /// In the shop, a booster's name tells its present effect.
    std::string LocalizedName(bool isShopName) const;
    std::string LocalizedDescription() const;
    std::string LocalizedSupplement() const;
    /// Has a row show this entry. `preSaleStr` tells the player what will put it on sale.
    void CopyParamsTo(CoinShopCatalog& csc, const std::string& preSaleStr) const;
};

/// The perk that an achievement asks for, if it is one of those.
constexpr std::optional<PerkType> PerkAskedBy(ShopItem achievement)
{
    const int perk = static_cast<int>(achievement) - static_cast<int>(ShopItem::Achieve100_Perk_00SizeLv_1);
    return perk >= 0 && perk < perkTypeCount ? std::optional(static_cast<PerkType>(perk)) : std::nullopt;
}

} // namespace outgrow
