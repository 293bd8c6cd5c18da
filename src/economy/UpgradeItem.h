#pragma once

#include "economy/shop/ShopEntry.h"

namespace outgrow {

/// The allies' levels, which rare coins raise. Each level needs a permission, and reaching a universe's goal deals a
/// few.
class UpgradeItem : public Component {
    COMPONENT(UpgradeItem, Component)

    static constexpr int executionOrder = -200;
    static constexpr auto ITEM_LEVEL_SAVE_KEY = "encryptedItemLevelSaveData";
    static constexpr int itemMaxLevel = 15;

    /// Three lists of one length, with a place for each ally. The field names are the stored format.
    struct ItemLevelSaveData {
        std::vector<ShopItem> itemTypes;
        std::vector<int> levels;
        /// Its permission in the current universe.
        std::vector<bool> isUpgradeable;

        FIELDS(itemTypes, levels, isUpgradeable)

        /// The universe whose permissions have been announced.
        std::optional<int> univNum;

        std::optional<size_t> IndexOf(ShopItem target) const;
        bool CanUpgrade(ShopItem target) const;
        /// True at most once in a universe.
        bool IsAnyUpgradeable_Univ();
        /// Gives every ally a place, and brings the levels into range.
        void Repair();
    };

    static ItemLevelSaveData itemSaveData;

    void Awake() override { Load(); }

    static bool HasLevels(const ShopEntry& entry);
    static int ItemLevel(ShopItem target);
    /// What its level adds to its power, in percent.
    static int ItemLevelEffect(ShopItem target);
    /// Of its next level, in rare coins.
    static int ItemLevelPrice(ShopItem target);
    static void PurchaseItemLevel(ShopItem target);

    static void PRNG_SetItemLevelUpgradePermissions();
    static void DisableAllItemLevelUpgradePermissions();

    /// Its level, or "max".
    static std::string LevelText(ShopItem target);
    static std::string ItemLvInfoString(ShopItem target);
    static std::string ItemNextLevelEffectString(ShopItem target, const std::string& priceString);

    static void Load();
    static void Save();
};

} // namespace outgrow
