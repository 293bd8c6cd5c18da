#include "core/UtilityTool.h"
#include "economy/CoinShopCatalog.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"

namespace outgrow {
namespace {

using CATEGORY = CoinShopMenu::CATEGORY;

/// A quarter of a fade time at the tempo of the launch.
constexpr float tabFadeTime = 30 / Balance::BPM;
constexpr float hiddenTabX = -400;
/// How long the rows linger after the last affordable level, so that the player sees it.
constexpr float pushOutWaitFT = 4;
constexpr int notifierCycleFrames = 600;
constexpr Color whiteAlpha50 = Color::white.WithAlpha(0.5f);

bool HasNews(CATEGORY category)
{
    return CoinShopMenu::saveData.HasNews(category);
}

/// The category whose news is the most urgent.
CATEGORY NextShopCategory()
{
    if (CoinShopMenu::Instance->canPurchaseNewSkill && HasNews(CATEGORY::Soul))
        return CATEGORY::Soul;
    for (const CATEGORY category : {CATEGORY::Achv, CATEGORY::Cnvrsn, CATEGORY::Soul}) {
        if (HasNews(category))
            return category;
    }
    return CATEGORY::Cnvrsn;
}

bool IsListed(CoinShopMenu& shop, const CoinShopMenu::CS_Catalog& entry)
{
    if (!shop.IsPrepareBattleShopItem(entry))
        return false;
    if (shop.IsAnyOneShotItemActive())
        return shop.IsUsingNow(entry.type);
    return shop.IsCondition_OnSale(entry.condition) && !shop.IsPurchased(entry.type);
}

} // namespace

void PrepareBattle::SetMainMenuTabs(bool isPreparingBattle)
{
    MoveTabToDefault(*prepareBattleTab, isPreparingBattle);
    MoveTabToDefault(*beforeBattleTab, !isPreparingBattle);
    // The notice that the shelves were restocked sits in a corner of the coin centre's button of the tab shown.
    const Ref<Button>& shopButton = isPreparingBattle ? coinCenterButton : GameController::coinCenterButton;
    if (shopButton)
        CoinShopMenu::Instance->HangRenewalNotice(shopButton->Owner());
}

void PrepareBattle::MoveTabToDefault(CanvasGroup& tab, bool isActive)
{
    if (tab.IsInteractable() == isActive)
        return;
    tab.SetInteractable(isActive);
    tab.SetBlocksTaps(isActive);
    Tweens::Fade(Ref<CanvasGroup>(tab), isActive ? 1 : 0, tabFadeTime);
    Tweens::MoveAnchoredX(tab.Owner().Require<Rect>(), isActive ? 0 : hiddenTabX, tabFadeTime);
}

/// The two tabs share their place, so the boosters wait for the power-ups to leave.
void PrepareBattle::SetPrepareBattleTabs(PREPARE_STATE pState, bool shouldShowLevel)
{
    pushOut.Kill();
    prepareState = pState;
    const bool showsItems = pState == PREPARE_STATE::Coincenter;
    PaintAllPowButton(!showsItems);

    const auto swapTabs = [this, showsItems] {
        MoveTabToDefault(*itemButtonTab, showsItems);
        MoveTabToDefault(*powUpTab, !showsItems);
    };
    if (shouldShowLevel && powUpTab->IsInteractable())
        pushOut = Tweens::After(this, pushOutWaitFT * GameController::FadeTime(), swapTabs);
    else
        swapTabs();
}

void PrepareBattle::AutoChange_PrepareState(bool shouldShowLevel)
{
    const bool canBuy = GameController::CanPurchaseAnyPowupLevel();
    // A tab that the player did not choose gives way again as soon as a level is affordable.
    canChangeToPowupState = !canBuy;
    SetPrepareBattleTabs(canBuy ? PREPARE_STATE::PowUp : PREPARE_STATE::Coincenter, shouldShowLevel);
}

void PrepareBattle::ApplyPrepareState(PREPARE_STATE pressed)
{
    if (pressed != prepareState) {
        SetPrepareBattleTabs(pressed, false);
        canChangeToPowupState = pressed == PREPARE_STATE::PowUp;
    } else if (pressed == PREPARE_STATE::PowUp) {
        GameController::PowUpAll();
    } else {
        CoinCenter();
    }
}

/// The arrow sits on the button whose tab is not showing.
void PrepareBattle::SetButtonCover()
{
    const bool isOnCoinCenter = prepareState == PREPARE_STATE::PowUp;
    Object& arrow = modeChangeArrow->Owner();
    Object& button = isOnCoinCenter ? coinCenterFrame->Owner() : allPowButtonFrame->Owner();
    if (arrow.Parent() == &button)
        return;
    arrow.SetParent(&button, Keep::LocalPose);
    arrow.SetLocalEulerAngles({0, 0, isOnCoinCenter ? 180 : 0});
    modeChangeArrow->SetAnchoredPosition({0, 0});
}

void PrepareBattle::PaintAllPowButton(bool isActive)
{
    for (const POW_TYPE type : allPowTypes)
        allPowIcons[type]->SetColor(isActive ? GameController::ButtonColor(type) : whiteAlpha50);
    allPowButtonFrame->SetColor(isActive ? UtilityTool::uiDarkCyan : whiteAlpha50);
}

void PrepareBattle::PaintCoinCenter()
{
    const CATEGORY next = NextShopCategory();
    const bool showsPlus = Time::FrameCount() % notifierCycleFrames > notifierCycleFrames / 2;
    coinCenterNotifier->SetText(!HasNews(next) ? "" : showsPlus ? "\n +" : "\n x");

    // The player's first errand in the coin centre is an ally.
    const bool hasAlly = CoinShopMenu::Instance->IsPurchased(ShopItem::FriendWeapon_Msec0_HandGun);
    shopCategory = hasAlly ? next : CATEGORY::Cnvrsn;
    const CoinShopMenu::CategoryLook look = CoinShopMenu::Instance->LookOf(shopCategory);
    coinCenterImage->SetSprite(look.icon);
    coinCenterImage->SetColor(look.tabButtonColor);
    coinCenterFrame->SetColor(look.frameColor);
}

void PrepareBattle::PaintCoinCenterWhite()
{
    coinCenterImage->SetColor(Color::white);
    coinCenterFrame->SetColor(Color::white);
    coinCenterNotifier->SetText("");
}

void PrepareBattle::CoinCenter()
{
    GameController::EnableCoinShopPanel(FADE::inTarget);
    CoinShopMenu& shop = *CoinShopMenu::Instance;
    shop.PressCategoryButton(IsPreparingBattle() ? shopCategory : shop.currentDisplayingCategory);
}

void PrepareBattle::ShowBattleItemPurchaseButtons()
{
    CoinShopMenu& shop = *CoinShopMenu::Instance;
    size_t used = 0;
    for (const CoinShopMenu::CS_Catalog& entry : shop.catalogsBluePrints) {
        if (used == blankBuyItemButtons.size() || !IsListed(shop, entry))
            continue;
        CoinShopCatalog& row = *blankBuyItemButtons[used++];
        row.Owner().SetActive(true);
        entry.CopyParamsTo(row, shop.GetPreSaleWord(entry.condition));
    }
    for (const Ref<CoinShopCatalog>& row : std::span(blankBuyItemButtons).subspan(used))
        row->Owner().SetActive(false);
}

} // namespace outgrow
