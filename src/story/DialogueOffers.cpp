/*
 * Runs the offers that give a reward for a video, or for coins in its place. InitializeViewAds
 * lays out an offer and resets adStatus, which then carries the state between calls of
 * ShowMobileAds. Each call takes one step: start the video, wait, pay out, give the reward or
 * close. The video's callback and the arrival of the last coin move adStatus on from outside that
 * function, while PressBuyAd enters the sequence at WatchedAd without a video. EndAdMode is the
 * last state, and EndAds then closes the dialog.
 */
#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "economy/GiftTimer.h"
#include "economy/PurchaseInGame.h"
#include "economy/shop/ShopLedger.h"
#include "game/BattleResult.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "player/ShipSelector.h"
#include "services/AdManager.h"
#include "story/Caption.h"
#include "story/DialogueManager.h"
#include "story/OfferCoins.h"
#include "text/FormatNumber.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

using AD_STATUS = DialogueManager::AD_STATUS;

/// Skipping the bonus fund's video is free.
constexpr int skipPrice = 0;
constexpr int launchesForVideo = 3;
constexpr float battleCoinScale = 2;
constexpr float rareCoinEmblemHueShift = 0.125f;

/// By `VideoResult`.
constexpr std::array statusAfterVideo{AD_STATUS::WatchedAd, AD_STATUS::SkippedAd, AD_STATUS::Failed};

} // namespace

bool DialogueManager::IsAnyAdAvailable()
{
    // A loaded video is not enough: without a connection the offer counts as unavailable.
    return AdManager::Instance->IsLoaded() && Device::Current().IsInternetReachable();
}

void DialogueManager::ReportAd(bool hasPurchased)
{
    // Buying raises the count by one and watching lowers it by one, the same steps that GiveReward
    // takes.
    SetBuyAdComboCount(buyAdComboCount + (hasPurchased ? 1 : -1));
}

void DialogueManager::PushAd(bool isIdle)
{
    GameController::idleTimeInMainMenu = 0;
    Caption::Instance->Display(LanguageManager::Get(isIdle ? WORD_KEY::tuto_ad : WORD_KEY::tuto_ad2));
    Caption::Instance->SetOkButton(false);
    GameController::ShowAd(TYPE::ViewAdForFund);
}

void DialogueManager::InitializeViewAds(TYPE type)
{
    // Both values may be left over from the previous offer. An old adStatus would make
    // ShowMobileAds resume midway, and an old coin count would upset the equality test in
    // CountDeliveredCoin.
    adStatus = AD_STATUS::None;
    processedCoinNum = 0;
    Question_3DUI = Instantiate(*viewAdsIconPrefab);
    Question_3DUI->SetPosition(GameController::objDispWorldPos);
    if (type == TYPE::ViewAdForFund)
        OfferBonusFund();
    else
        OfferRareCoins();

    if (IsAnyAdAvailable())
        return;
    // Being offline is the reason given even if no video is loaded either. Only the yes button is
    // blocked, so the fund can still be had through PressBuyAd.
    const bool isOnline = Device::Current().IsInternetReachable();
    const WORD_KEY reason = isOnline ? WORD_KEY::dg_waitForNextAd : WORD_KEY::errr_noInternetConnection;
    yesButtonLabel->SetText("<color=grey><size=15>" + LanguageManager::Get(reason) + "</size></color>");
    buttonYes->SetInteractable(false);
}

void DialogueManager::OfferBonusFund()
{
    buyAdPurchaseInGame->Owner().SetActive(true);
    buyAdPurchaseInGame->SetCoinPrice(skipPrice);
    // This is the number of coins on show, not their worth. With 10 coins and a value of 3 for
    // each, the label announces 30 while 10 coins circle.
    adRewardingCoinNum = GameController::GetAdRewardCoinNum();
    titleLabel->SetText("[" + LanguageManager::Get(WORD_KEY::inv_DescBonusFund) + "]");
    meessageLabel->SetText("♦" +
                           FormatNumber::NumberNamedText(adRewardingCoinNum * GameController::PerkedBattleCoinValue()));
    offerCoins->Circle(Question_3DUI->Position(), adRewardingCoinNum, VfxTag::coinIcon_UI, battleCoinScale);
}

void DialogueManager::OfferRareCoins()
{
    Question_3DUI->ForEachInChildren<SpriteRenderer>(
        [](SpriteRenderer& part) { part.color = UtilityTool::ShiftColorHue(part.color, rareCoinEmblemHueShift); });
    // Here the number of coins is also the amount, so the label needs no conversion.
    adRewardingCoinNum = BonusFreeRareCoinNum;
    titleLabel->SetText(fmt::format("{} x{}", UtilityTool::rareCoinString, BonusFreeRareCoinNum));
    offerCoins->Circle(Question_3DUI->Position(), adRewardingCoinNum, VfxTag::bodyRareCoin, 1);
}

void DialogueManager::PressBuyAd()
{
    if (status != STATUS::Questioning)
        return;
    // The pad's yes comes here whatever is asked, but rare coins are only to be had for a video.
    if (currentDialogueType == TYPE::ViewAdForRareCoin) {
        // Follows the state of the yes button, so the pad cannot start a video that
        // InitializeViewAds has ruled out.
        if (buttonYes->IsInteractable())
            PressButton(true);
        return;
    }
    if (currentDialogueType == TYPE::ViewAdForFund) {
        // Paid with the reward, in its frame, so that no kill can take the price and leave the fund.
        if (!buyAdPurchaseInGame->HasEnoughPayment())
            return AudioManager::PlaySE("se_te");
    } else if (buyAdPurchaseInGame->PayPriceWithResult()) {
        SetBuyAdComboCount(buyAdComboCount + 1);
    } else {
        return;
    }

    selectorUI->SetActive(false);
    isADsPurchasedByCoin = true;
    // With WatchedAd already set, the next ShowMobileAds goes to BeginPayout. Left at None, it
    // would start a video.
    adStatus = AD_STATUS::WatchedAd;
    status = STATUS::ResultYes;
}

void DialogueManager::ShowMobileAds(TYPE rewardType)
{
    // The cases that return leave adStatus as they or their helpers set it. Those that break have
    // shown their message or handled the reward, and all go on to EndAdMode, so that the following
    // call closes the offer.
    switch (adStatus) {
    case AD_STATUS::None: adStatus = ShowRewardedAd() ? AD_STATUS::WatchingAd : AD_STATUS::AdNotReady; return;
    case AD_STATUS::WatchingAd:
    case AD_STATUS::waitingRewardVfxFinish: return;
    case AD_STATUS::WatchedAd: return BeginPayout(rewardType);
    case AD_STATUS::EndAdMode: return EndAds();

    case AD_STATUS::AdNotReady: Caption::Instance->ErrorMessage(ERROR_MES::AdsNotReady); break;
    case AD_STATUS::SkippedAd: Caption::Instance->Display(LanguageManager::Get(WORD_KEY::dg_skip) + "?"); break;
    case AD_STATUS::Failed: Caption::Instance->Display(LanguageManager::Get(WORD_KEY::errr_AdsNotReady) + "?"); break;
    case AD_STATUS::RewardReceived: GiveReward(rewardType); break;
    }
    adStatus = AD_STATUS::EndAdMode;
}

bool DialogueManager::ShowRewardedAd()
{
    return AdManager::Instance->ShowVideo([this](VideoResult result) {
        // A result counts only while the video is being waited for, so one that comes in any other
        // state changes nothing. The result's number is the index into statusAfterVideo, which
        // must therefore keep the order of VideoResult; a number past its end makes at() throw.
        if (adStatus == AD_STATUS::WatchingAd)
            adStatus = statusAfterVideo.at(static_cast<size_t>(result));
    });
}

void DialogueManager::BeginPayout(TYPE rewardType)
{
    GameController::gameProgress.SetLatestShowAdDate();
    // A play fee has no coins to fly, so the state that waits for them is left out and the reward
    // follows on the next call.
    if (MustShowAdNow()) {
        ++GameController::stats.watchedPlayFeeAdCount;
        adStatus = AD_STATUS::RewardReceived;
        return;
    }

    // Set before the coins leave, because the last arrival replaces it with RewardReceived.
    adStatus = AD_STATUS::waitingRewardVfxFinish;
    const bool isFund = rewardType == TYPE::ViewAdForFund;
    const Vec3 counter = isFund ? GameController::battleCoinUI->Require<Rect>().WorldCenter()
                                : GameController::RareCoinDisplayerWorldPos();
    offerCoins->Deliver(counter, [this] { CountDeliveredCoin(); });
    if (isFund)
        PrepareBattle::Instance->AfterEarnedBonus();
}

void DialogueManager::CountDeliveredCoin()
{
    // Battle coins are added one at a time as they land. Rare coins are only counted on the label
    // here, and GiveReward adds them in one sum.
    if (currentDialogueType == TYPE::ViewAdForFund)
        ++GameController::battleCoinNum;
    coinNumLabel->SetText(fmt::format("x{}", ++processedCoinNum));
    AudioManager::PlaySE_Pitch("coin_9", 0, UtilityTool::GetPitchFromCount(++GameController::coinsCombo));
    // Relies on one call for each coin. With 5 coins, the fifth call makes the counts equal and
    // lets ShowMobileAds go on.
    if (processedCoinNum == adRewardingCoinNum)
        adStatus = AD_STATUS::RewardReceived;
}

/// What a reward costs is taken in its frame too: the skip's price and the stock of bonus funds.
void DialogueManager::GiveReward(TYPE rewardType)
{
    // If the price cannot be paid at this point, neither the reward nor the change of the combo
    // count happens, and the offer still ends.
    if (isADsPurchasedByCoin && !buyAdPurchaseInGame->PayPriceWithResult())
        return;
    SetBuyAdComboCount(buyAdComboCount + (isADsPurchasedByCoin ? 1 : -1));

    switch (rewardType) {
    case TYPE::ViewAdForFund:
        GameController::giftTimer->AddPermissionNum(GiftName::GiftAd, -1);
        ++GameController::stats.bonusFundOpened;
        GameController::AddBattleCoinsToFund();
        GameController::ResetLotteryCount();
        GameController::Save();
        break;
    case TYPE::ViewAdForRareCoin:
        RareCoin::Add(BonusFreeRareCoinNum, RareCoin::STAT::FreeAdCoin);
        ShopLedger::Purchase(ShopItem::OnceInShpRnwl_RareCoin_Ad);
        break;
    case TYPE::RentalFee: ShipSelector::RentShip(); break;
    case TYPE::ContinueFee: BattleResult::ContinueResult::PayFee(); break;
    // Adds three start permissions rather than a single one.
    case TYPE::AddFighter: GameController::giftTimer->AddPermissionNum(GiftName::StartButton, launchesForVideo); break;
    default: break;
    }
}

void DialogueManager::EndAds()
{
    // The time for which the offer stood open is not idleness that calls for another.
    GameController::idleTimeInMainMenu = 0;
    // Stops coins that are still circling, as they do when the video was skipped or failed, and
    // returns them to the pool before the dialog closes.
    offerCoins->Clear();
    GameController::Save();
    End();
}

} // namespace outgrow
