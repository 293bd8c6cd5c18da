/*
 * Sells levels that raise the power of allies, each bought with rare coins and only while the item
 * has a permission. `PRNG_SetItemLevelUpgradePermissions` draws the permissions for the current
 * universe, and `PurchaseItemLevel` uses one up. Levels and permissions lie in parallel lists in
 * `itemSaveData`, matched by index to `itemTypes`, so their order and length must agree. `Load`
 * fills that shared record, and each change to it is saved at once.
 */
#include "economy/UpgradeItem.h"

#include "audio/AudioManager.h"
#include "economy/RareCoin.h"
#include "economy/shop/ShopCatalogue.h"
#include "game/GameController.h"

namespace outgrow {

UpgradeItem::ItemLevelSaveData UpgradeItem::itemSaveData;

REGISTER_COMPONENT(UpgradeItem);
REGISTER_PROBES(UpgradeItem::itemSaveData);

namespace {

constexpr float priceMultiplierPerLevel = 1.301467f;
/// The first level costs this share of the ally's own price.
constexpr int firstLevelPriceDivisor = 5;
constexpr int levelsPerBand = 5;
constexpr std::array percentPerLevelByBand{10, 6, 4};
constexpr int64_t seedPerItem = 59627;
constexpr int DisplayingUpgrdblItmUpperLim = 3;

int EffectAt(int level)
{
    int percent = 0;
    // Each five levels earn a smaller share: level 7 gives 5 * 10 + 2 * 6 = 62 percent. The table
    // covers 15 levels, and `at` throws beyond them.
    for (int reached = 0; reached < level; ++reached)
        percent += percentPerLevelByBand.at(reached / levelsPerBand);
    return percent;
}

/// The higher the level, the luckier the draw must be, and the further the goal must lie beyond the ally's zone.
bool PRNG_IsPermittedToUpgradeItemLevel_Univ(ShopItem target)
{
    const ShopEntry* entry = ShopCatalogue::FindEntry(target);
    const int universe = GameController::universeNumber_Univ;
    const int level = UpgradeItem::ItemLevel(target);
    if (!entry || !UpgradeItem::HasLevels(*entry) || universe == 0 || level >= UpgradeItem::itemMaxLevel)
        return false;

    // The seed depends on the universe and the item alone, so asking again in the same universe
    // draws the same luck.
    Random::Seed(Wrap(universe + static_cast<int>(target) * seedPerItem));
    const int luck = Random::Int(-UpgradeItem::itemMaxLevel / 2, UpgradeItem::itemMaxLevel + 1);
    // With a luck of 4 and a goal 3 zones beyond the ally's, the smaller value 3 permits an
    // upgrade from level 3 but not from level 4. A negative luck refuses even level 0.
    return std::min(luck, GameController::goalMetasectorIndex_Univ - entry->locationMsecIndex) >= level;
}

} // namespace

bool UpgradeItem::HasLevels(const ShopEntry& entry)
{
    return entry.IsFriendWeapon() && entry.type != ShopItem::FriendWeapon_Msec1_Helicopter;
}

int UpgradeItem::ItemLevel(ShopItem target)
{
    const auto index = itemSaveData.IndexOf(target);
    // An item without an entry in the list counts as level 0.
    return index ? itemSaveData.levels.at(*index) : 0;
}

int UpgradeItem::ItemLevelEffect(ShopItem target)
{
    return EffectAt(ItemLevel(target));
}

int UpgradeItem::ItemLevelPrice(ShopItem target)
{
    const ShopEntry* entry = ShopCatalogue::FindEntry(target);
    if (!entry) {
        Log::Warning("Wrong Script");
        return std::numeric_limits<int>::max();
    }
    // An ally priced at 100 starts at 20, and at level 2 costs 20 * 1.301467 squared, about 33.9
    // before conversion. The minimum of 1 keeps prices below 5 from dividing down to a free level.
    const auto first = static_cast<float>(std::max(1, entry->coinPrice / firstLevelPriceDivisor));
    return ToInt(first * std::pow(priceMultiplierPerLevel, static_cast<float>(ItemLevel(target))));
}

void UpgradeItem::PurchaseItemLevel(ShopItem target)
{
    // Read before the level rises, because the price depends on the current level.
    const int price = ItemLevelPrice(target);
    if (RareCoin::Num(RareCoin::STAT::Current) < price || !itemSaveData.CanUpgrade(target)) {
        AudioManager::PlaySE("se_te");
        return;
    }
    const size_t index = *itemSaveData.IndexOf(target);
    // One permission buys one level. The next has to wait until permissions are drawn again.
    itemSaveData.isUpgradeable[index] = false;
    ++itemSaveData.levels[index];
    RareCoin::Add(-price);
    Save();
    AudioManager::PlaySE("bgm_coinin_1");
}

void UpgradeItem::PRNG_SetItemLevelUpgradePermissions()
{
    auto& permissions = itemSaveData.isUpgradeable;
    for (size_t i = 0; i < permissions.size(); ++i)
        permissions[i] = PRNG_IsPermittedToUpgradeItemLevel_Univ(itemSaveData.itemTypes[i]);

    if (auto surplus = std::ranges::count(permissions, true) - DisplayingUpgrdblItmUpperLim; surplus > 0) {
        const int count = static_cast<int>(permissions.size());
        // With 5 permitted items the surplus is 2. The walk starts at a random index, wraps at the
        // end and withdraws the first 2 permissions it meets. It ends because more are set than it
        // has to clear.
        for (int i = Random::Int(0, count); surplus > 0; i = (i + 1) % count) {
            surplus -= permissions[i] ? 1 : 0;
            permissions[i] = false;
        }
    }
    Save();
}

void UpgradeItem::DisableAllItemLevelUpgradePermissions()
{
    itemSaveData.isUpgradeable.assign(itemSaveData.itemTypes.size(), false);
    Save();
}

std::string UpgradeItem::LevelText(ShopItem target)
{
    const int level = ItemLevel(target);
    return level == itemMaxLevel ? "max" : std::to_string(level);
}

std::string UpgradeItem::ItemLvInfoString(ShopItem target)
{
    return "[Lv. " + LevelText(target) + "]\nPow " + std::to_string(ItemLevelEffect(target) + 100) + "%";
}

std::string UpgradeItem::ItemNextLevelEffectString(ShopItem target, const std::string& priceString)
{
    const int level = ItemLevel(target);
    // Returning here also keeps `EffectAt` from being asked for a level above the maximum.
    if (level == itemMaxLevel)
        return "max";
    // Shows the gain of the next level alone: 10 percent from level 4 to 5, but 6 from level 5 to
    // 6.
    return "Pow +" + std::to_string(EffectAt(level + 1) - EffectAt(level)) + "%" + priceString;
}

void UpgradeItem::Load()
{
    itemSaveData = Preferences::GetRecord<ItemLevelSaveData>(ITEM_LEVEL_SAVE_KEY, Preferences::Form::Enciphered)
                       .value_or(ItemLevelSaveData{});
    // The count is taken before `Repair`, so the record is written back only if the repair has
    // added items.
    const size_t storedCount = itemSaveData.itemTypes.size();
    itemSaveData.Repair();
    if (itemSaveData.itemTypes.size() > storedCount)
        Save();
}

void UpgradeItem::Save()
{
    Preferences::SetRecord(ITEM_LEVEL_SAVE_KEY, itemSaveData, Preferences::Form::Enciphered);
}

} // namespace outgrow
