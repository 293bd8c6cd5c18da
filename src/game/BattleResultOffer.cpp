/*
 * Puts the offer to continue a battle on the result screen and carries out the answer. AskContinue
 * pauses the battle, sets up the buttons and waits; the ad, buy and cancel operations all finish
 * through ConfirmOffer, which sets the flag it waits for. Accepting sets shouldContinue and the
 * extra time in continueStat, and OnResumeBattle clears them again.
 */
#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "economy/PurchaseInGame.h"
#include "game/BattleResult.h"
#include "game/GameController.h"
#include "game/PauseAndResumeBattle.h"
#include "player/PlayerController.h"
#include "story/DialogueManager.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_OPERATION(BattleResult, PressContinue_Ad);
REGISTER_OPERATION(BattleResult, PressContinue_Buy);
REGISTER_OPERATION(BattleResult, PressCancel);

namespace {

// The debt for a continue is a flag, not a count: ChargeFee stores 1, PayFee stores 0, and
// charging twice still leaves one debt.
constexpr auto continueFeeKey = "youMustWatchAd";
constexpr float continueSeconds = 30;
constexpr float unaffordableAlpha = 0.5f;

} // namespace

bool BattleResult::ContinueResult::HasPromisedToWatchAd()
{
    return Preferences::GetInt(continueFeeKey) == 1;
}

void BattleResult::ContinueResult::ChargeFee()
{
    Preferences::SetInt(continueFeeKey, 1);
}

void BattleResult::ContinueResult::PayFee()
{
    Preferences::SetInt(continueFeeKey, 0);
}

void BattleResult::ContinueResult::DoContinue()
{
    shouldContinue = true;
    additionalTime = continueSeconds;
}

void BattleResult::ContinueResult::OnResumeBattle()
{
    isDialogConfirmed = shouldContinue = false;
    additionalTime = 0;
}

/// Start it before waiting for the answer, so that it sees the answer before the battle clears it.
Routine BattleResult::AskContinue()
{
    continueStat.isAsking = true;
    PauseAndResumeBattle::Instance->Pause();
    Display(LAYOUT::Continue);
    SetUpOffer();

    co_await Until([this] { return continueStat.isDialogConfirmed; });
    PauseAndResumeBattle::Instance->Resume();
    Display(LAYOUT::Default);
    continueStat.isAsking = false;
    if (continueStat.shouldContinue) {
        PlayerController::Instance->ResetPerContinue();
        PauseAndResumeBattle::Instance->PressPauseBattle(true);
    }
}

void BattleResult::SetUpOffer()
{
    titleLabel->SetText(LanguageManager::Get(WORD_KEY::_continue));
    titleLabel->SetColor(Color::white);
    // The ad button needs an available ad and no earlier promise outstanding, so a player who owes
    // one cannot defer a second.
    UtilityTool::SetCanvasGroup(adButtonCanvasGroup,
                                DialogueManager::IsAnyAdAvailable() && !ContinueResult::HasPromisedToWatchAd());
    purchaseInGame->SetCoinPrice(DialogueManager::Instance->GetContinuePrice());
    const bool canBuy = purchaseInGame->HasEnoughPayment() && !continueStat.hasBoughtContinue;
    UtilityTool::SetCanvasGroup(buyButtonCnvsGrp, canBuy, true, GameController::FadeTime(), unaffordableAlpha, true);
}

void BattleResult::PressContinue_Ad()
{
    // The promise goes on record and the continue is granted at once, without waiting for an ad.
    ContinueResult::ChargeFee();
    continueStat.DoContinue();
    DialogueManager::Instance->ReportAd(false);
    ConfirmOffer();
}

void BattleResult::PressContinue_Buy()
{
    // A failed payment leaves the question open, so the other answers can still be given.
    if (!purchaseInGame->PayPriceWithResult())
        return;
    DialogueManager::Instance->ReportAd(true);
    continueStat.hasBoughtContinue = true;
    continueStat.DoContinue();
    ConfirmOffer();
}

void BattleResult::PressCancel()
{
    AudioManager::PlaySE("randomize_10");
    ConfirmOffer();
}

void BattleResult::ConfirmOffer()
{
    // Closed to input first, since another tap on buy before AskContinue wakes would pay again.
    dialogueCnvsGrp->SetInteractable(false);
    continueStat.isDialogConfirmed = true;
}

} // namespace outgrow
