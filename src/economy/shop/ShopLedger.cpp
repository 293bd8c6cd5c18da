/*
 * Prices, sells and restocks the shop's entries, with one shared record holding what has been
 * bought. A purchase looks up the entry, refuses a repeat, checks the balance, sets the flag,
 * moves the money and then applies the item's effect. Prices carry their sign all the way, so
 * costs and rewards take the same path. Loading replaces the whole record, so it has to come
 * before any change that should last.
 */
#include "economy/shop/ShopLedger.h"

#include "audio/AudioManager.h"
#include "battle/BattleItemManager.h"
#include "battle/BusterWeaponStock.h"
#include "economy/CoinShopCatalog.h"
#include "economy/GiftTimer.h"
#include "economy/RareCoin.h"
#include "game/GameController.h"
#include "services/QelAnalytic.h"
#include "story/Caption.h"

namespace outgrow {

REGISTER_PROBES(ShopLedger::saveData);

namespace {

constexpr int rechargedLaunches = 10;

} // namespace

// An entry with a `coinPrice` of 5 gives -5 when sold for coins and 5 as an achievement. Skills
// ignore that field and share the price that the battle manager names.
int ShopLedger::GetCurrentPrice(const ShopEntry& entry)
{
    if (entry.category == ShopCategory::Soul)
        return -BattleItemManager::Instance->GetSkillItemPrice();
    return entry.category == ShopCategory::Achv ? entry.coinPrice : -entry.coinPrice;
}

bool ShopLedger::CanPurchase(const ShopEntry& entry)
{
    if (entry.category == ShopCategory::Achv)
        return true;
    const int cost = -GetCurrentPrice(entry);
    if (entry.category == ShopCategory::Soul)
        return RareCoin::Num(RareCoin::CURRENCY::Soul, RareCoin::STAT::Current) >= cost;
    if (RareCoin::Num(RareCoin::STAT::Current) < cost)
        return false;

    // The exchange returns the old value, so progress is saved the first time only. Merely asking
    // is enough to set the flag; no purchase need follow.
    if (!std::exchange(GameController::gameProgress.isAcvd004PurchaseItemOnce, true))
        GameController::SaveGameProgress();
    return true;
}

bool ShopLedger::Purchase(ShopItem itmType)
{
    const ShopEntry* entry = ShopCatalogue::FindEntry(itmType);
    // The purchased flag also stops a reward from being claimed twice. A renewal that clears the
    // flag makes the item available again.
    if (!entry || IsPurchased(itmType))
        return false;
    if (!CanPurchase(*entry)) {
        AudioManager::PlaySE("se_te");
        return false;
    }

    // Read once before anything changes, so that the payment and the analytics report the same
    // figure.
    const int price = GetCurrentPrice(*entry);
    saveData.SetActive(SAVET::Purchased, itmType, true);
    Pay(entry->category, price);
    if (entry->IsFriendWeapon())
        GameController::isGoingToRepaintCutBg = true;
    AudioManager::PlaySE("bgm_coinin_1");
    QelAnalytic::CoinShop(entry->category, std::string(NameOf(itmType)), price);
    UseImmediately(*entry);
    Caption::Instance->UnlockMessage(itmType);
    return true;
}

void ShopLedger::Pay(ShopCategory category, int crrntPrice)
{
    using STAT = RareCoin::STAT;
    // The sign is already in the price, so each tab adds: -5 takes five away and 5 pays them out.
    switch (category) {
    case ShopCategory::Cnvrsn: RareCoin::Add(crrntPrice); break;
    case ShopCategory::Achv: RareCoin::Add(crrntPrice, STAT::Achieved); break;
    case ShopCategory::Soul: RareCoin::Add(RareCoin::CURRENCY::Soul, crrntPrice, STAT::UsedToBuyRefunfableAd); break;
    }
}

/// Allies, skills and most achievements need nothing here: the game asks whether they have been bought.
void ShopLedger::UseImmediately(const ShopEntry& entry)
{
    switch (entry.type) {
    case ShopItem::WeaponForGap1At3_Harpoon:
    case ShopItem::Achieve008_Memento_Rarity1_1:
        BusterWeaponStock::AddBusterWeaponStock(BusterWeaponStock::NAME::Harpoon1, 1);
        break;
    case ShopItem::OnceInUniv_Prophecy_Memento:
        // The item may have no row on display. The prophecy is then not shown here, though the
        // purchase stands.
        if (const Ref<CoinShopCatalog> row = CoinShopMenu::Instance->FindPrintedCatalog(entry.type))
            row->ShowProphecy();
        break;
    case ShopItem::OnceInShpRnwl_RechargeSkill: BattleItemManager::Instance->ChargeAllSkill(1); break;
    case ShopItem::RechargeFighter:
        GameController::giftTimer->AddPermissionNum(GiftName::StartButton, rechargedLaunches);
        break;
    default: break;
    }
    // Kept outside the switch so that it holds for any booster, whatever its type.
    if (entry.IsBooster())
        saveData.SetActive(SAVET::Oneshot_NxtBttl, entry.type, true);
}

void ShopLedger::Renew_CoinCenter(bool isForNewUniv)
{
    for (const ShopEntry& entry : ShopCatalogue::catalogsBluePrints) {
        // An ordinary renewal leaves skills and other goods of the universe bought. A new universe
        // clears everything that is not permanent.
        if (entry.IsConsumable() || (isForNewUniv && entry.purchaseType != PurchaseKind::Permanent))
            ResetPurchaseData(entry);
    }
    // True means already seen, so this puts out the marks on the tabs.
    saveData.isNotifiersConfirmed.fill(true);
    saveData.renewalSaleCount_Univ = isForNewUniv ? 0 : SaturatedSum(saveData.renewalSaleCount_Univ, 1);
    // The video offer is always back on sale, so every renewal is worth the notice.
    saveData.isShopRenewalNotifierVisible = true;
    // The lines above write the fields directly, without the record's own change check, so the
    // save has to be requested by hand.
    saveData.isDirty = true;
    Boosters::PRNG_Value_ConsumableBattleItems();
}

void ShopLedger::ResetPurchaseData(const ShopEntry& entry)
{
    // A booster still waiting for its battle is dropped as well.
    for (const SAVET flag : {SAVET::Purchased, SAVET::OncePresale, SAVET::OnceOnsale, SAVET::Oneshot_NxtBttl})
        saveData.SetActive(flag, entry.type, false);
    // The latch belongs to the condition, so all entries that share it are affected together.
    saveData.PreSaleLatch(entry.condition) = false;
}

void ShopLedger::Load()
{
    const auto stored = Preferences::GetRecord<ShopRecord>(PURCHASED_COINSHOP_ITEM_KEY);
    saveData = stored.value_or(ShopRecord{});
    if (!stored)
        Save();
}

void ShopLedger::Save()
{
    // The flag is itself a stored field. Cleared after the write, it would be saved as true and
    // the next load would start out dirty.
    saveData.isDirty = false;
    Preferences::SetRecord(PURCHASED_COINSHOP_ITEM_KEY, saveData);
}

} // namespace outgrow
