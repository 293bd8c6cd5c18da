/*
 * Composes the caption's error and unlock messages and passes them to Deliver and Display. An
 * error code becomes text, localized except for the data error, that is tied to a game state and
 * comes with a sound. An achievement is looked up in a fixed table, and the item it opens is
 * announced with the name, icon and colour of its coin shop row, so CoinShopMenu::Instance must
 * exist by then.
 */
#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "economy/CoinShopMenu.h"
#include "game/GameController.h"
#include "story/Caption.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

struct Unlock {
    ShopItem achievement;
    ShopItem item;
};

// An achievement without a row here announces nothing, apart from the renewal one below.
// Achieve008_Memento_Rarity1_1, for instance, leads to WeaponForGap1At3_Harpoon.
constexpr std::array unlocks{
    Unlock{ShopItem::Achieve007_Memento_Rarity0_3, ShopItem::OnceInUniv_Prophecy_Memento},
    Unlock{ShopItem::Achieve008_Memento_Rarity1_1, ShopItem::WeaponForGap1At3_Harpoon},
    Unlock{ShopItem::Achieve101_Perk_01ShotLv_1, ShopItem::OnceInShpRnwl_xDamageNextBattle},
    Unlock{ShopItem::Achieve112_Perk_12BattleTime_1, ShopItem::OnceInShpRnwl_xTimerSlowerNextBattle},
    Unlock{ShopItem::Achieve114_Perk_14xScore_1, ShopItem::OnceInShpRnwl_xScoreNextBattle},
};
constexpr ShopItem renewalAchievement = ShopItem::Achieve0080_Memento_Rarity1_7;
constexpr auto renewalIcon = "Icons/Refresh";

std::string ErrorText(ERROR_MES error)
{
    const bool isAndroid = Device::Current().Kind() == PlatformKind::Android;
    switch (error) {
    case ERROR_MES::AdsNotReady: return LanguageManager::Get(WORD_KEY::errr_AdsNotReady);
    case ERROR_MES::NoInternetConnection: return LanguageManager::Get(WORD_KEY::errr_noInternetConnection);
    case ERROR_MES::NoAuthGameService:
        return LanguageManager::Get(WORD_KEY::errr_FailToLogin) + "\n" +
               LanguageManager::Get(isAndroid ? WORD_KEY::_serviceNnameGPGS : WORD_KEY::_serviceNameGameCenter);
    case ERROR_MES::WrongData: break;
    }
    return "DATA ERROR";
}

} // namespace

void Caption::ErrorMessage(ERROR_MES error)
{
    // With the current state as its target, the message has no state change to wait for.
    ErrorMessage(error, GameController::gameState);
}

void Caption::ErrorMessage(ERROR_MES error, GAME_STATE destin)
{
    Deliver(ErrorText(error), destin);
    AudioManager::PlaySE("se_te");
}

void Caption::UnlockMessage(ShopItem purchasedItem)
{
    const auto announce = [this](const std::string& name, std::string_view sprite, Color color) {
        EnableImage(sprite, color);
        Display(fmt::format("[{}]\n\n<i>{}</i>", LanguageManager::Get(WORD_KEY::_unlock), name));
    };
    // There is no return here: this achievement has no row in the table, so the search below fails
    // and ends the method.
    if (purchasedItem == renewalAchievement)
        announce(LanguageManager::Get(WORD_KEY::itm_shopRenewal), renewalIcon, Color::cyan);

    const auto unlock = std::ranges::find(unlocks, purchasedItem, &Unlock::achievement);
    if (unlock == unlocks.end())
        return;
    for (const CoinShopMenu::CS_Catalog& row : CoinShopMenu::Instance->catalogsBluePrints) {
        if (row.type == unlock->item)
            announce(row.LocalizedName(false), CoinShopMenu::IconOf(row.type), UtilityTool::GetUi_ITEM_Color(row.type));
    }
}

} // namespace outgrow
