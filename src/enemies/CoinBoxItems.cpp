/*
 * Decides which items a coin box carries beside its coins, and lets them out one per call. A roll
 * turns up to three chance draws into flags, which the box then keeps. Releasing clears the first
 * flag still set and spawns its item, so calls beyond the last one do nothing.
 */
#include "enemies/CoinBoxItems.h"

#include "battle/DemoBattle.h"
#include "battle/Items.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "economy/CoinShopMenu.h"
#include "economy/GiftTimer.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"

namespace outgrow {
namespace {

constexpr float highestRenewalChance = 0.5f;
/// After more zones than this without a renewal, one is likely.
constexpr int zonesBetweenRenewals = 5;
/// A player who has been stuck in a zone for this many battles and minutes may get one sooner.
constexpr int stuckBattles = 3;
constexpr double stuckMinutes = 2;
constexpr float renewalChancePerSquaredLoss = 0.01f;
constexpr float giftAdMissChance = 0.6f;
constexpr float dailyRunGiftAdMissChance = 0.8f;
constexpr float boostChance = 0.2f;
/// The three boosters, and one that stands for any item.
constexpr int boostKinds = 4;

float PRNG_Draw()
{
    // In a competition each draw seeds the generator anew, so draws under one seed return one
    // number: 0.1 passes the renewal's 0.5 and the booster's 0.2, yet fails the gift's 0.8.
    if (DailyPlay::IsCompetition())
        Random::Seed(UtilityTool::GetInitStateSeed_UnivMsec());
    return Random::Value();
}

bool HasCoinshopRenewalItem()
{
    if (!CoinShopMenu::IsPurchased(ShopItem::Achieve0080_Memento_Rarity1_7))
        return false;
    const UnivProgress& progress = GameController::univProgress;
    const int zonesSince =
        GameController::CurrentZoneIndex() - progress.metasectorIndex_coinshopRenewalOccurredLasttime;
    if (zonesSince > zonesBetweenRenewals)
        return PRNG_Draw() < highestRenewalChance;
    if (progress.losingStreak_Msec < stuckBattles ||
        GameController::battleTime_currentMsec.TotalMinutes() < stuckMinutes)
        return false;
    // The chance grows with the square of the losses past the third: 5 losses give 2 * 2 * 0.01 =
    // 0.04, and 11 would give 0.64 but stop at 0.5.
    const auto losses = static_cast<float>(progress.losingStreak_Msec - stuckBattles);
    return PRNG_Draw() < std::min(highestRenewalChance, losses * losses * renewalChancePerSquaredLoss);
}

bool HasGiftAdItem()
{
    if (GameController::stats.giftAdItemNum == 0)
        return true;
    // The draw must exceed the miss chance, which leaves 0.4, or 0.2 in a competition. It comes
    // before the stock test, so a full stock still uses up a number.
    return PRNG_Draw() > (DailyPlay::IsCompetition() ? dailyRunGiftAdMissChance : giftAdMissChance) &&
           !GameController::giftTimer->Stock(GiftTimer::GIFT_NAME::GiftAd).HasStockMaxed();
}

} // namespace

CoinBoxItems CoinBoxItems::Roll()
{
    const bool isDemo = DemoBattle::IsPlaying();
    CoinBoxItems items;
    items.hasCoinShopRenewalItem = !isDemo && HasCoinshopRenewalItem();
    items.hasGiftAdItem = HasGiftAdItem();
    items.hasboostItem = !isDemo && PRNG_Draw() < boostChance;
    return items;
}

void CoinBoxItems::ReleaseOne(Object& box)
{
    if (std::exchange(hasCoinShopRenewalItem, false)) {
        PrefabAtlas::SpawnWithParent(box.Root(), CoinsTag::Item_coinshopRenewal, box.Position());
    } else if (std::exchange(hasGiftAdItem, false)) {
        PrefabAtlas::SpawnWithParent(box.Root(), CoinsTag::item_viewAd, box.Position());
    } else if (std::exchange(hasboostItem, false)) {
        if (const auto item = PrefabAtlas::SpawnWithParent<Items>(box.Root(), CoinsTag::G_Coin, box.Position()))
            item->Initialize(Items::GetBoostItemType(Random::Int(0, boostKinds)), 0);
    }
}

} // namespace outgrow
