/*
 * Works out which shop tabs have news and puts a dot on them. A change of battle count, universe
 * or screen starts a short timer, the timer leaves a request, and a later frame answers it by
 * searching the catalogue and drawing the result. The search only ever marks a tab as unconfirmed,
 * so a dot stays until something else confirms the tab.
 */
#include "battle/BattleItemManager.h"
#include "economy/CoinShopMenu.h"
#include "economy/RareCoin.h"
#include "economy/UpgradeItem.h"
#include "game/GameController.h"

namespace outgrow {

namespace {

constexpr int notifierFrames = 20;

bool IsAnyClaimableAchievement()
{
    return std::ranges::any_of(ShopCatalogue::catalogsBluePrints, [](const ShopEntry& entry) {
        return entry.category == ShopCategory::Achv && !ShopLedger::IsPurchased(entry.type) &&
               SaleRules::IsPrintable(entry) && SaleRules::IsCondition_OnSale(entry.condition);
    });
}

/// Affordable, and not yet seen on sale.
bool IsAnyNewItemOnSale(ShopCategory tab)
{
    return std::ranges::any_of(ShopCatalogue::catalogsBluePrints, [tab](const ShopEntry& entry) {
        // An entry counts as seen once `PrintCatalog` has made a row for it while it was on sale.
        // Boosters never count as news.
        return entry.category == tab && !ShopLedger::saveData.IsActive(ShopRecord::SAVET::OnceOnsale, entry.type) &&
               SaleRules::IsCondition_OnSale(entry.condition) && ShopLedger::CanPurchase(entry) && !entry.IsBooster();
    });
}

} // namespace

void CoinShopMenu::UpdateNotifier()
{
    if (IsReadyToStartNotiferTimer())
        Run(NotifierTimer());
    // The frame test comes first, so a request made between two such frames is kept until the next
    // one and then used up. This limits the catalogue search to one in 20 frames.
    if (Time::FrameCount() % notifierFrames == 0 && std::exchange(shouldDrawNotifier, false)) {
        FindNews();
        DrawNotifier();
    }
}

/// There can be news after a battle, in another universe, and on coming back from any screen.
bool CoinShopMenu::IsReadyToStartNotiferTimer()
{
    const bool isInMainMenu = GameController::gameState == GAME_STATE::MainMenu;
    const bool isDue = prevBattleNum != GameController::stats.numberOfBattles ||
                       prevUnivNum != GameController::universeNumber_Univ || (isInMainMenu && !wasInMainMenu);
    // The values are stored on every call, so each change is reported once. A second caller would
    // take the news away from the first.
    prevBattleNum = GameController::stats.numberOfBattles;
    prevUnivNum = GameController::universeNumber_Univ;
    wasInMainMenu = isInMainMenu;
    return isDue;
}

Routine CoinShopMenu::NotifierTimer()
{
    co_await Seconds(GameController::FadeTime());
    co_await While([] { return GameController::isWarmingUpApp; });
    // If the player has left the main menu meanwhile, the request is dropped; coming back starts a
    // new timer.
    if (GameController::gameState == GAME_STATE::MainMenu)
        shouldDrawNotifier = true;
}

void CoinShopMenu::FindNews()
{
    hasClaimableAchievement = IsAnyClaimableAchievement();
    // `IsAnyUpgradeable_Univ` uses up its one announcement for the universe when it answers true.
    // It is asked only if no new goods were found, so otherwise the announcement is kept for a
    // later search.
    hasNewGoods = IsAnyNewItemOnSale(CATEGORY::Cnvrsn) || UpgradeItem::itemSaveData.IsAnyUpgradeable_Univ();
    if (hasClaimableAchievement)
        saveData.SetNotifierConfirmed(false, CATEGORY::Achv);
    if (hasNewGoods)
        saveData.SetNotifierConfirmed(false, CATEGORY::Cnvrsn);

    canPurchaseNewSkill = IsAnyNewItemOnSale(CATEGORY::Soul);
    const int souls = RareCoin::Num(RareCoin::CURRENCY::Soul, RareCoin::STAT::Current);
    // Without a new skill to buy, the dot returns only if the number of souls has changed since it
    // was last raised. The number is stored only when the dot is raised, so a change during a
    // cleared universe still counts later.
    if (!GameController::IsUniverseCleared() && BattleItemManager::Instance->CanUpgradeSkill() &&
        (canPurchaseNewSkill || souls != prevSoulNumForNotifier)) {
        saveData.SetNotifierConfirmed(false, CATEGORY::Soul);
        prevSoulNumForNotifier = souls;
    }
}

void CoinShopMenu::DrawNotifier()
{
    // The labels and the confirmed marks share an index, which is also the value of the category,
    // so all three must keep one order.
    for (size_t tab = 0; tab < categoryUis.size(); ++tab)
        categoryUis[tab].notifierLabel->SetText(saveData.isNotifiersConfirmed[tab] ? "" : "●");
    if (hasNewGoods)
        categoryUis[static_cast<size_t>(CATEGORY::Cnvrsn)].notifierLabel->SetColor(labelColors[0]);
    if (hasClaimableAchievement)
        categoryUis[static_cast<size_t>(CATEGORY::Achv)].notifierLabel->SetColor(labelColors[1]);
    shopRenewalNofier_3DUI->SetActive(saveData.isShopRenewalNotifierVisible &&
                                      GameController::gameState == GAME_STATE::MainMenu &&
                                      !GameController::isWarmingUpApp);
}

} // namespace outgrow
