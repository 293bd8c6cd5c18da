/*
 * Keeps the levels of shop items in three parallel lists, where one index stands for the same item
 * in itemTypes, levels and isUpgradeable. Repair brings lists of unequal length back in step and
 * adds friend weapons that are missing.
 */
#include "economy/UpgradeItem.h"
#include "economy/shop/ShopCatalogue.h"
#include "game/GameController.h"

namespace outgrow {

std::optional<size_t> UpgradeItem::ItemLevelSaveData::IndexOf(ShopItem target) const
{
    const auto item = std::ranges::find(itemTypes, target);
    return item == itemTypes.end() ? std::nullopt : std::optional<size_t>(item - itemTypes.begin());
}

bool UpgradeItem::ItemLevelSaveData::CanUpgrade(ShopItem target) const
{
    const auto index = IndexOf(target);
    return index && isUpgradeable.at(*index) && levels.at(*index) < itemMaxLevel;
}

bool UpgradeItem::ItemLevelSaveData::IsAnyUpgradeable_Univ()
{
    const int universe = GameController::universeNumber_Univ;
    // Answers true at most once in a row for a universe, as asking marks it as seen. An uncleared
    // universe is not marked.
    if (!GameController::IsUniverseCleared() || std::exchange(univNum, universe) == universe)
        return false;
    return std::ranges::count(isUpgradeable, true) > 0;
}

void UpgradeItem::ItemLevelSaveData::Repair()
{
    // Must come before the additions below, or a new level would land at another item's index.
    levels.resize(itemTypes.size());
    isUpgradeable.resize(itemTypes.size());
    for (int& level : levels)
        level = Clamp(level, 0, itemMaxLevel);
    for (const ShopEntry& entry : ShopCatalogue::catalogsBluePrints) {
        if (entry.IsFriendWeapon() && !IndexOf(entry.type)) {
            itemTypes.push_back(entry.type);
            levels.push_back(0);
            isUpgradeable.push_back(false);
        }
    }
}

} // namespace outgrow
