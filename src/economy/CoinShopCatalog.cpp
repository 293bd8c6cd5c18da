/*
 * Drives one shop row from its entry. Filling sets the picture and the words and takes the first
 * sale state; after that the update reads the state again and redraws the row when it changes. A
 * press settles an achievement at once, shows an ad or opens a dialog, depending on the entry. The
 * cached state decides what can be pressed, so it is set before each redraw.
 */
#include "economy/CoinShopCatalog.h"

#include "economy/ShowMemento.h"
#include "economy/UpgradeItem.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "story/DialogueManager.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(CoinShopCatalog);
REGISTER_OPERATION(CoinShopCatalog, PressBuyButton);

namespace {

// Whether the button can be pressed may change while the sale state stays the same, so it is also
// checked on one frame in ten.
constexpr int usabilityFrames = 10;
/// Coins set off this far above the stage, clear of the interface.
constexpr float rewardHeight = 5;
/// A row's body shrinks alike in every other script, Russian included, and its lines spread further apart.
constexpr float nonLatinBodyLineSpacing = 1.6667f;

} // namespace

void CoinShopCatalog::Fill(const ShopEntry& entry, std::string preSale, std::string onSale)
{
    myBluePrint = &entry;
    preSaleWord = std::move(preSale);
    onSaleWord = std::move(onSale);
    Owner().name = NameOf(entry.type);
    itemSlot->SetSprite(entry.ItemSprite());
    // Not in Awake: the boosters are filled while the tutorial still hides them.
    if (!bodyDesign.label)
        bodyDesign = LanguageManager::LblInfo::Of(*bodyLabel);
    // Fits from the recorded design sizes and not from the label's present ones, so filling the
    // row again does not shrink the text twice.
    FitBodyToLanguage();
    if (IsProphecy()) {
        showMemento = buyButton->Owner().Add<ShowMemento>();
        showMemento->SetMode(ShowMemento::MODE::Prophecy);
    }
    mySaleState = GetMySaleState();
    UpdateState();
}

void CoinShopCatalog::FitBodyToLanguage() const
{
    const bool isLatin = LanguageManager::CurrentIsLatin();
    bodyLabel->SetFontSize(isLatin ? bodyDesign.initFontSize
                                   : LanguageManager::NonLatinFontSize(bodyDesign.initFontSize));
    bodyLabel->SetLineSpacing(bodyDesign.initLineSpacing * (isLatin ? 1 : nonLatinBodyLineSpacing));
}

void CoinShopCatalog::Update()
{
    // During a battle, and for a booster row outside the preparation, the state and the look stay
    // as they last were.
    if (GameController::gameState == GAME_STATE::Battle || (isForPrepareBattle && !PrepareBattle::IsPreparingBattle()))
        return;

    const SALE_STATE prevState = std::exchange(mySaleState, GetMySaleState());
    // This also hides the boosters not yet bought as soon as a one-shot item is active, since that
    // puts them back to pre-sale.
    if (isForPrepareBattle && mySaleState == SALE_STATE::PreSale)
        Owner().SetActive(false);
    // Every level that is bought changes the price of every skill.
    if (mySaleState != prevState || MyCategory() == ShopCategory::Soul)
        UpdateState();
    else if (Time::FrameCount() % usabilityFrames == 0)
        buyButton->SetInteractable(IsUsable());
}

void CoinShopCatalog::UpdateState()
{
    if (IsSoulInfoUi()) {
        UpdateSoulInfo();
        return;
    }
    buyButton->SetInteractable(IsUsable());
    if (!skillPanel) {
        UpdateTexts();
        UpdateColors();
        if (Entry().IsSkill() && mySaleState == SALE_STATE::Purchased)
            SetUpSkillSpecUi();
    }
    // Tested again instead of in an else, so that a panel set up just above is filled in the same
    // pass. Once there is a panel, the ordinary texts and colours are left alone.
    if (skillPanel)
        UpdateSkillSpecUi();
}

CoinShopCatalog::SALE_STATE CoinShopCatalog::GetMySaleState() const
{
    // Ownership is asked first, so a bought item does not depend on its sale condition any more:
    // with a level left to gain it is upgradeable, otherwise purchased.
    if (ShopLedger::IsPurchased(MyItemType()))
        return IsUpgradeable() ? SALE_STATE::Upgradeable : SALE_STATE::Purchased;
    if (Entry().IsBooster() && Boosters::IsAnyOneShotItemActive())
        return SALE_STATE::PreSale;
    return SaleRules::IsCondition_OnSale(Entry().condition) ? SALE_STATE::OnSale : SALE_STATE::PreSale;
}

bool CoinShopCatalog::IsUpgradeableItem() const
{
    return UpgradeItem::HasLevels(Entry());
}

bool CoinShopCatalog::IsUpgradeable() const
{
    return ShopLedger::IsPurchased(MyItemType()) && IsUpgradeableItem() &&
           UpgradeItem::itemSaveData.CanUpgrade(MyItemType());
}

bool CoinShopCatalog::IsUsable() const
{
    // On sale, only this one category asks the ledger whether the purchase can go through; rows of
    // the others can be pressed regardless.
    if (mySaleState == SALE_STATE::OnSale)
        return MyCategory() != ShopCategory::Cnvrsn || ShopLedger::CanPurchase(Entry());
    // A bought ally still opens its dialog, which tells its level.
    return mySaleState != SALE_STATE::PreSale && Entry().purchaseType == PurchaseKind::Permanent;
}

void CoinShopCatalog::PressBuyButton()
{
    if (MyCategory() == ShopCategory::Achv) {
        // The purchase comes first, and coins fly only if the ledger accepted it and the reward is
        // not zero. The return keeps the list visible, as no dialog opens.
        if (ShopLedger::Purchase(MyItemType()) && DisplayingPrice() > 0) {
            const Vec3 picture = itemSlot->GetRect().WorldCenter();
            GameController::Vfx_ThrowRareCoinsToVault(DisplayingPrice(), {picture.x, rewardHeight, picture.z});
        }
        return;
    }

    if (IsVideoOffer()) {
        GameController::ShowAd(DialogType::ViewAdForRareCoin);
    } else {
        const DialogType type = isForPrepareBattle ? DialogType::BuyInPrepareBattle : DialogType::CoinConversion;
        GameController::EnableDialoguePanel(FADE::inTarget, type);
        DialogueManager::Instance->Open(type, this);
    }
    // Only the dialog brings the list back.
    if (DialogueManager::isOpen)
        CoinShopMenu::Instance->SetVisible(false);
}

void CoinShopCatalog::ShowProphecy() const
{
    showMemento->Display();
}

} // namespace outgrow
