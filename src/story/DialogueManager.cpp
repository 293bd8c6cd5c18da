/*
 * Runs the modal dialog as a small state machine. Open stores the type, resets the widgets and
 * lays out a question, a confirmation or an offer; PressButton records the answer in status, and
 * Update acts on it frame by frame. Types that need no answer start as a yes. End clears the
 * status, fades the panel back and drops isOpen, which releases whoever waits on it.
 */
#include "story/DialogueManager.h"

#include "audio/AudioManager.h"
#include "economy/CoinShopMenu.h"
#include "economy/PurchaseInGame.h"
#include "game/GameController.h"
#include "story/OfferCoins.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(DialogueManager);
REGISTER_OPERATION(DialogueManager, PressButton);
REGISTER_OPERATION(DialogueManager, PressBuyAd);
REGISTER_PROBES(DialogueManager::isOpen);

namespace {

constexpr auto BUY_AD_COMBO_KEY = "buyAdcombo";
// GetContinuePrice adds the combo to 5, so these bounds keep the continue between 4 and 10 coins.
constexpr int lowestCombo = -1;
constexpr int highestCombo = 5;

} // namespace

void DialogueManager::Awake()
{
    Instance = this;
    isOpen = false;
    // Clamped on loading too, since the stored number may lie outside the range.
    buyAdComboCount = Clamp(Preferences::GetInt(BUY_AD_COMBO_KEY), lowestCombo, highestCombo);
    LanguageManager::RegisterText({flavorTextLabel, meessageLabel, noButtonLabel, titleLabel, yesButtonLabel});
    Owner().SetActive(false);
}

void DialogueManager::Open(TYPE type, Ref<CoinShopCatalog> opnr)
{
    isOpen = true;
    status = STATUS::Questioning;
    // Must be set before Clear and the checks below, which all read it.
    currentDialogueType = type;
    isADsPurchasedByCoin = false;
    Clear();
    selectorUI->SetActive(!MustShowAdNow());
    cnvsGrpSelf->SetInteractable(!MustShowAdNow());

    if (MustShowAdNow()) {
        adStatus = AD_STATUS::None;
        // Standing in for the player's yes, this lets the next Update start the video.
        status = STATUS::ResultYes;
    } else if (IsConfirmation()) {
        InitializeConfirmCnCnv(opnr);
    } else if (IsOffer()) {
        Arrange(offerLayout);
        InitializeViewAds(type);
    } else {
        InitializeAsk();
    }
}

void DialogueManager::PressButton(bool isYes)
{
    if (!isOpen || IsBusyWithVideo())
        return;

    status = isYes ? STATUS::ResultYes : STATUS::ResultNo;
    AudioManager::PlaySE(isYes ? "se_coinget_1" : "randomize_10");
    // A refused offer or confirmation closes at once. A refused question keeps ResultNo, for
    // Update to pass to FinishAsk.
    if (!isYes && IsOffer())
        EndAds();
    else if (!isYes && currentDialogueType != TYPE::Ask)
        End();
    selectorUI->SetActive(false);
    backBoard->SetActive(false);
}

void DialogueManager::Update()
{
    if (status == STATUS::None || status == STATUS::Questioning)
        return;

    // Only a question is still open after a no.
    if (currentDialogueType == TYPE::Ask) {
        FinishAsk();
    } else if (IsConfirmation()) {
        Yes_ConfirmCnCnv();
    } else {
        // Called again on each update while an answer stands, as the video and its payout take
        // many frames.
        ShowMobileAds(currentDialogueType);
        if (MustShowAdNow())
            cnvsGrpSelf->SetInteractable(false);
    }
}

void DialogueManager::End()
{
    // A second call does nothing, so the panel is not faded back twice.
    if (!isOpen)
        return;

    Destroy(Question_3DUI);
    status = STATUS::None;
    // These two types bring the coin shop back into view when they close.
    if (currentDialogueType == TYPE::CoinConversion || currentDialogueType == TYPE::ViewAdForRareCoin)
        CoinShopMenu::Instance->SetVisible(true);
    GameController::EnableDialoguePanel(FADE::toBase, currentDialogueType);
    isOpen = false;
    backGround->SetActive(false);
}

bool DialogueManager::IsConfirmation() const
{
    return currentDialogueType == TYPE::CoinConversion || currentDialogueType == TYPE::BuyInPrepareBattle;
}

bool DialogueManager::IsOffer() const
{
    return currentDialogueType == TYPE::ViewAdForFund || currentDialogueType == TYPE::ViewAdForRareCoin;
}

// The remainder of the types: PlayFee, RentalFee, ContinueFee and AddFighter. A new type lands
// here unless one of the other checks names it.
bool DialogueManager::MustShowAdNow() const
{
    return currentDialogueType != TYPE::Ask && !IsConfirmation() && !IsOffer();
}

bool DialogueManager::IsBusyWithVideo() const
{
    // The type is checked as well, because adStatus may still hold a value from an earlier video
    // while a question is open. A skipped or failed video does not count as busy, so the buttons
    // answer again.
    return (IsOffer() || MustShowAdNow()) &&
           (adStatus == AD_STATUS::WatchingAd || adStatus == AD_STATUS::WatchedAd ||
            adStatus == AD_STATUS::waitingRewardVfxFinish || adStatus == AD_STATUS::RewardReceived);
}

void DialogueManager::Clear()
{
    Destroy(Question_3DUI);
    offerCoins->Clear();
    for (const Ref<Object>& part : {backGround, backBoard, itemLvInfo_Obj})
        part->SetActive(false);
    item2DImage->Owner().SetActive(false);
    buyAdPurchaseInGame->Owner().SetActive(false);
    for (const Ref<Label>& label : {coinNumLabel, flavorTextLabel, meessageLabel, titleLabel})
        label->SetText({});
    // Depends on the new type, so Open must have stored it already.
    meessageLabel->SetAlignment(IsConfirmation() ? TextAnchor::UpperLeft : TextAnchor::UpperCenter);
    yesButtonLabel->SetText(LanguageManager::Get(WORD_KEY::dg_YES));
    noButtonLabel->SetText(LanguageManager::Get(WORD_KEY::dg_CANCEL));
    buttonYes->SetInteractable(true);
}

void DialogueManager::Arrange(const Layout& layout)
{
    sheet->SetAnchors(layout.anchor);
    sheet->SetAnchoredY(layout.y);
    // A layout with no stage height leaves no room for a picture, so the stage is switched off.
    stage->Owner().SetActive(layout.stageHeight > 0);
    stage->SetHeight(layout.stageHeight);
    flavorTextLabel->Owner().SetActive(IsConfirmation());
}

void DialogueManager::ShowPicture(std::string_view sprite, Color color)
{
    item2DImage->Owner().SetActive(true);
    item2DImage->SetSprite(sprite);
    item2DImage->SetColor(color);
}

void DialogueManager::SetBuyAdComboCount(int count)
{
    // At the top of the range a further rise changes nothing: a combo of 5 stays 5. The clamped
    // value is the one stored.
    buyAdComboCount = Clamp(count, lowestCombo, highestCombo);
    Preferences::SetInt(BUY_AD_COMBO_KEY, buyAdComboCount);
}

} // namespace outgrow
