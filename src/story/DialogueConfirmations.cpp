/*
 * Fills the dialog for confirming a shop item and carries out the purchase after a yes. Open calls
 * InitializeConfirmCnCnv once Clear has reset the widgets, and the row kept in currentOpener is
 * what Update later buys through Yes_ConfirmCnCnv.
 */
#include "core/UtilityTool.h"
#include "economy/CoinShopCatalog.h"
#include "economy/CoinShopMenu.h"
#include "economy/UpgradeItem.h"
#include "story/DialogueManager.h"
#include "story/ItemDisplay.h"
#include "text/LanguageManager.h"

namespace outgrow {

namespace {

// A price of zero or less reads as free. A price of 5 in the Soul category gives the soul coin
// string followed by " x5".
std::string PriceText(const CoinShopCatalog& row)
{
    if (row.DisplayingPrice() <= 0)
        return LanguageManager::Get(WORD_KEY::_FREE);
    const bool costsSouls = row.MyCategory() == CoinShopMenu::CATEGORY::Soul;
    return (costsSouls ? UtilityTool::soulCoinString : UtilityTool::rareCoinString) + " x" +
           std::to_string(row.DisplayingPrice());
}

} // namespace

void DialogueManager::InitializeConfirmCnCnv(Ref<CoinShopCatalog> opnr)
{
    currentOpener = opnr;
    const CoinShopCatalog& row = *opnr;
    const ShopItem item = row.MyItemType();

    Arrange(confirmationLayout);
    backBoard->SetActive(true);
    // The model is kept in Question_3DUI, which Clear and End destroy.
    if (ItemDisplay::IsAlly(item))
        Question_3DUI = ItemDisplay::GenerateDisplayingObj(item);
    else
        ShowPicture(row.itemSlot->Sprite(), row.MyItemImageColor());
    meessageLabel->SetText(CoinShopMenu::DescriptionText(item));
    flavorTextLabel->SetText(CoinShopMenu::ItemFlavorText(item));
    // A default, overwritten below for an item that can be upgraded.
    yesButtonLabel->SetText(PriceText(row));

    using SALE_STATE = CoinShopCatalog::SALE_STATE;
    const SALE_STATE state = row.GetMySaleState();
    itemLvInfo_Obj->SetActive(state == SALE_STATE::Upgradeable || UpgradeItem::ItemLevel(item) > 0);
    if (state == SALE_STATE::Upgradeable) {
        UpdateUpgradeableInfo(true);
    } else if (state == SALE_STATE::Purchased) {
        // Clear makes the button pressable again on the next Open.
        buttonYes->SetInteractable(false);
        if (row.IsUpgradeableItem())
            UpdateUpgradeableInfo(false);
    }
}

void DialogueManager::UpdateUpgradeableInfo(bool isYesButton)
{
    const ShopItem item = currentOpener->MyItemType();
    // Starts on a new line because it is handed to the next level's effect text for the button.
    const std::string price =
        "\n" + UtilityTool::rareCoinString + " x" + std::to_string(UpgradeItem::ItemLevelPrice(item));
    itemLvInfoLabel->SetText(UpgradeItem::ItemLvInfoString(item));
    yesButtonLabel->SetText(isYesButton ? UpgradeItem::ItemNextLevelEffectString(item, price) : "");
}

void DialogueManager::Yes_ConfirmCnCnv()
{
    // Update calls this method while a yes is standing, so the answer is used up before the
    // purchase.
    status = STATUS::None;
    if (currentOpener->IsUpgradeable())
        UpgradeItem::PurchaseItemLevel(currentOpener->MyItemType());
    else
        CoinShopMenu::Instance->Purchase(currentOpener->MyItemType());
    End();
}

} // namespace outgrow
