#pragma once

#include "economy/ShopItem.h"
#include "story/DialogType.h"

namespace outgrow {

class CoinShopCatalog;
class OfferCoins;
class PurchaseInGame;

/// The one modal dialog. It asks questions, confirms purchases and offers videos, and acts on the answer itself;
/// whoever must wait for it watches `isOpen`. Opening it again replaces what it shows.
class DialogueManager : public Behaviour {
    COMPONENT(DialogueManager, Behaviour, cnvsGrpSelf, backGround, backBoard, sheet, stage, item2DImage, itemLvInfo_Obj,
              itemLvInfoLabel, titleLabel, coinNumLabel, meessageLabel, flavorTextLabel, selectorUI, buttonYes,
              yesButtonLabel, noButtonLabel, buyAdPurchaseInGame, viewAdsIconPrefab, offerCoins, spriteDialogue,
              portalIcon, questionLayout, underMessageLayout, cloudLayout, confirmationLayout, offerLayout, status,
              adStatus, askWhat)

    using TYPE = DialogType;
    enum class STATUS { None, Questioning, ResultYes, ResultNo };
    enum class AD_STATUS {
        None,
        AdNotReady,
        WatchingAd,
        WatchedAd,
        SkippedAd,
        Failed,
        waitingRewardVfxFinish,
        RewardReceived,
        EndAdMode
    };
    NAMED_MEMBER_ENUM(QUESTION, Enjoy0, Rate1, FeedBack2, Notification, Cloud_LoadConfirmation, Cloud_SaveFirsttime,
                      Cloud_SaveOverwrite, BookMark_AddFirsttime, BookMark_AddOverwrite, BookMark_Visit,
                      ConfirmLeaveUniverse);

    static constexpr int defaultAdPrice = 5;
    static constexpr int BonusFreeRareCoinNum = 20;

    static inline Ref<DialogueManager> Instance;
    static inline bool isOpen = false;

    STATUS status = STATUS::None;
    AD_STATUS adStatus = AD_STATUS::None;

    /// The caller cross-fades the panel in. A confirmation needs the row that asks for it.
    void Open(TYPE type, Ref<CoinShopCatalog> opnr = {});
    /// Cross-fades the panel in, and asks.
    void StartAsking(QUESTION ask);
    void Ask(QUESTION ask);
    void PressButton(bool isYes);

    // Videos (DialogueOffers.cpp)

    /// Skips the video. It is also the pad's yes to any question.
    void PressBuyAd();
    static bool IsAnyAdAvailable();
    int GetContinuePrice() const { return defaultAdPrice + buyAdComboCount; }
    /// A continue was bought with coins, or with the promise to watch a video.
    void ReportAd(bool hasPurchased);
    /// Suggests the bonus fund to a player who is idle, or else stuck.
    void PushAd(bool isIdle);

    void Awake() override;
    void Update() override;

private:
    /// Where the sheet hangs, and how much room it leaves above the message for a picture.
    struct Layout {
        Anchor anchor;
        float y = 0;
        float stageHeight = 0;

        FIELDS(anchor, y, stageHeight)
    };

    bool IsConfirmation() const;
    bool IsOffer() const;
    /// The video plays at once, without a question.
    bool MustShowAdNow() const;
    /// A video or its payout is under way, and must run to its end.
    bool IsBusyWithVideo() const;
    void Clear();
    void Arrange(const Layout& layout);
    void ShowPicture(std::string_view sprite, Color color);
    void End();
    /// The combo rises when coins are paid in place of a video and falls with each video. It prices the continue.
    void SetBuyAdComboCount(int count);

    // Questions (DialogueQuestions.cpp)

    void InitializeAsk();
    void InitializeCloudQuestion();
    void FinishAsk();

    // Purchases (DialogueConfirmations.cpp)

    void InitializeConfirmCnCnv(Ref<CoinShopCatalog> opnr);
    void UpdateUpgradeableInfo(bool isYesButton);
    void Yes_ConfirmCnCnv();

    // Videos (DialogueOffers.cpp)

    void InitializeViewAds(TYPE type);
    void OfferBonusFund();
    void OfferRareCoins();
    /// One step of the way from the yes to the reward.
    void ShowMobileAds(TYPE rewardType);
    bool ShowRewardedAd();
    void BeginPayout(TYPE rewardType);
    void CountDeliveredCoin();
    void GiveReward(TYPE rewardType);
    void EndAds();

    Ref<CanvasGroup> cnvsGrpSelf;
    /// Hides the screen beneath, where that is not faded out.
    Ref<Object> backGround;
    Ref<Object> backBoard;
    Ref<Rect> sheet, stage;
    Ref<Image> item2DImage;
    Ref<Object> itemLvInfo_Obj;
    Ref<Label> itemLvInfoLabel, titleLabel, coinNumLabel, meessageLabel, flavorTextLabel;
    Ref<Object> selectorUI;
    Ref<Button> buttonYes;
    Ref<Label> yesButtonLabel, noButtonLabel;
    /// The button that skips a video.
    Ref<PurchaseInGame> buyAdPurchaseInGame;
    Ref<Object> viewAdsIconPrefab;
    Ref<OfferCoins> offerCoins;
    std::string spriteDialogue, portalIcon;
    /// A question asked while a message is up goes beneath it, leaving the message its picture.
    Layout questionLayout, underMessageLayout, cloudLayout, confirmationLayout, offerLayout;

    TYPE currentDialogueType = TYPE::Ask;
    QUESTION askWhat = QUESTION::Enjoy0;
    Ref<CoinShopCatalog> currentOpener;
    /// The item's model, or the video's emblem.
    Ref<Object> Question_3DUI;
    int adRewardingCoinNum = 0;
    int processedCoinNum = 0;
    int buyAdComboCount = 0;
    bool isADsPurchasedByCoin = false;
};

} // namespace outgrow
