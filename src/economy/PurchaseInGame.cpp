/*
 * Charges rare coins for what a button offers and keeps the button's price label current. A
 * payment tests the balance first, since `RareCoin::Add` would book it regardless, and only then
 * books the price as a negative change, reports it and plays the sound of success.
 */
#include "economy/PurchaseInGame.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "economy/CoinShopMenu.h"
#include "game/BattleResult.h"
#include "game/GameController.h"
#include "services/QelAnalytic.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(PurchaseInGame);

namespace {

constexpr int refreshFrames = 10;

} // namespace

bool PurchaseInGame::PayPriceWithResult()
{
    if (!HasEnoughPayment()) {
        AudioManager::PlaySE("se_te");
        return false;
    }
    RareCoin::Add(-rareCoinPrice, paymentType);
    QelAnalytic::CoinShop(CoinShopMenu::CATEGORY::Cnvrsn, Owner().name, -rareCoinPrice);
    AudioManager::PlaySE("se_coinget_1");
    return true;
}

std::string PurchaseInGame::GetPriceText() const
{
    const GAME_STATE state = GameController::gameState;
    const bool skipsVideo = state != GAME_STATE::Battle && state != GAME_STATE::GenUniverse;
    const std::string action = skipsVideo ? LanguageManager::Get(WORD_KEY::dg_skip) + " " : "";
    if (rareCoinPrice == 0)
        return action + "FREE!";
    return action + UtilityTool::rareCoinString +
           UtilityTool::SetStrFontSize("x" + std::to_string(rareCoinPrice), priceLabel->FontSize() / 4 * 3);
}

void PurchaseInGame::Update()
{
    if (Time::FrameCount() % refreshFrames != 0)
        return;
    // During a battle the label is left alone until the result plays. Outside battle the text
    // follows price changes within ten frames.
    if (GameController::gameState != GAME_STATE::Battle || BattleResult::Instance->IsPlaying())
        priceLabel->SetText(GetPriceText());
}

} // namespace outgrow
