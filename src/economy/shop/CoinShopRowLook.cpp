/*
 * Turns a row's sale state, category and displayed price into what the player sees: header, body
 * and footer text, and the colours and icon of the buy button. UpdateTexts and UpdateColors write
 * to the labels and images; the other methods compute one value each and change nothing. Nothing
 * is remembered between calls, so both have to run again after the state or the price has changed.
 */
#include "core/UtilityTool.h"
#include "economy/CoinShopCatalog.h"
#include "economy/UpgradeItem.h"
#include "text/LanguageManager.h"

namespace outgrow {

namespace {

constexpr int wordSize = 16;
/// Line breaks after the last word take no room, so each of these stands at the foot of the picture.
const std::string comingHeader = "COMING\nWHEN→\n\n\n\n\n\n\n";
const std::string notAvailableHeader = "<color=#E06F6FFF>\nNOT\nAVAILABLE</color>";
// Goes through Orange in HeaderText, so it carries a size tag but no colour of its own.
const std::string prophecyHeader = "<size=8>  ●\n\n\n</size>";
constexpr Color whiteAlpha50 = Color::white.WithAlpha(0.5f);
const Color achievementColor = Color::FromHsv(UtilityTool::hueAchievementYellow, 0.8f, 1);
const Color soulColor = Color::FromHsv(UtilityTool::hueSoulRed, 0.8f, 0.8f);

std::string Orange(const std::string& text)
{
    return "<color=#FF8000>" + text + "</color>";
}

std::string Word(const std::string& text)
{
    return Orange(UtilityTool::SetStrFontSize(text, wordSize));
}

// A price of 16 gives x16 in orange at wordSize.
std::string PriceText(int price)
{
    return Word("x" + std::to_string(price));
}

/// These are listed long before they can be earned, and stand out in green.
bool IsSpecialAchievement(ShopItem item)
{
    return item == ShopItem::Achieve119_PerkCollector || item == ShopItem::Achieve025_OpendGiftBox_1 ||
           item == ShopItem::Achieve185_purchaseQFighterBeta;
}

} // namespace

void CoinShopCatalog::UpdateTexts() const
{
    bodyLabel->SetText(mySaleState == SALE_STATE::PreSale ? preSaleWord : onSaleWord);
    headerLabel->SetText(HeaderText());
    footerLabel->SetText(FooterText());
}

std::string CoinShopCatalog::HeaderText() const
{
    // Achievements leave here before the switch, so one not yet earned shows its reward, such as
    // x10, instead of the notice for unavailable goods. Without a reward the header stays empty
    // until it is purchased.
    if (MyCategory() == ShopCategory::Achv) {
        if (DisplayingPrice() > 0)
            return PriceText(DisplayingPrice());
        return mySaleState == SALE_STATE::Purchased ? Word(LanguageManager::Get(WORD_KEY::cc_unlocked)) : "";
    }
    switch (mySaleState) {
    case SALE_STATE::PreSale: return Entry().IsFriendWeapon() ? comingHeader : notAvailableHeader;
    case SALE_STATE::Purchased:
        return Orange(IsProphecy() ? prophecyHeader : "\n" + LanguageManager::Get(WORD_KEY::cc_purchased));
    case SALE_STATE::Upgradeable: return LanguageManager::Get(WORD_KEY::cc_upgradable);
    default: return "";
    }
}

std::string CoinShopCatalog::FooterText() const
{
    switch (mySaleState) {
    case SALE_STATE::PreSale: return Entry().IsFriendWeapon() ? Word("?") : "";
    case SALE_STATE::OnSale:
        // The reward already stands in the header, so the footer names the action.
        if (MyCategory() == ShopCategory::Achv)
            return Word(LanguageManager::Get(WORD_KEY::_claim));
        return DisplayingPrice() > 0 ? PriceText(DisplayingPrice()) : Word(LanguageManager::Get(WORD_KEY::_FREE));
    default:
        if (!IsUpgradeableItem())
            return "v";
        return UtilityTool::SetStrFontSize("Lv " + UpgradeItem::LevelText(MyItemType()), wordSize);
    }
}

// The disabled colour set at the end is not put back here; PoolUI::Pool destroys a prophecy's row
// instead of reusing it, so the change does not reach another entry.
void CoinShopCatalog::UpdateColors() const
{
    buyButton->GetImage().SetColor(ButtonColor());
    buyButtonSlot->SetSprite(ButtonIcon());
    buyButtonSlot->SetColor(ButtonIconColor());
    itemSlot->SetColor(MyItemImageColor());
    // A bought prophecy stays lit, since a long press shows it again.
    if (IsProphecy() && mySaleState == SALE_STATE::Purchased)
        buyButton->colors.disabled = Color::white;
}

Color CoinShopCatalog::MyItemImageColor() const
{
    return UtilityTool::GetUi_ITEM_Color(MyItemType());
}

Color CoinShopCatalog::MyButtonFrameColor() const
{
    switch (MyCategory()) {
    case ShopCategory::Soul: return soulColor;
    case ShopCategory::Achv: return achievementColor;
    default: return DisplayingPrice() == 0 ? ColorName::Greenyellow : ColorName::Skyblue;
    }
}

// Once purchased, a row fades to half its frame colour, except while preparing a battle, where it
// keeps full strength, and except for the prophecy, which turns orange.
Color CoinShopCatalog::ButtonColor() const
{
    if (mySaleState == SALE_STATE::PreSale)
        return IsSpecialAchievement(MyItemType()) ? Color::green : Color::white;
    if (mySaleState != SALE_STATE::Purchased || isForPrepareBattle)
        return MyButtonFrameColor();
    return IsProphecy() ? ColorName::Orange : MyButtonFrameColor().WithAlpha(0.5f);
}

// The PreSale test has to come first, or soul and achievement icons would show at full colour
// before their sale. Once purchased they keep the full frame colour, even where the button fades.
Color CoinShopCatalog::ButtonIconColor() const
{
    if (mySaleState == SALE_STATE::PreSale)
        return whiteAlpha50;
    if (MyCategory() != ShopCategory::Cnvrsn)
        return MyButtonFrameColor();
    if (mySaleState == SALE_STATE::Purchased)
        return isForPrepareBattle ? Color::white : whiteAlpha50;
    return IsVideoOffer() ? UtilityTool::rareCoinCyanBlue : Color::white;
}

// Hands out a reference, so each branch must name a string that outlives the call; a literal put
// here would dangle.
const std::string& CoinShopCatalog::ButtonIcon() const
{
    switch (MyCategory()) {
    case ShopCategory::Soul: return buttonIcons.soul;
    case ShopCategory::Achv: return buttonIcons.achievement;
    default: return IsVideoOffer() ? buttonIcons.video : buttonIcons.rareCoin;
    }
}

} // namespace outgrow
