#pragma once

#include "core/Engine.h"
#include "game/records/DstRecord.h"

namespace outgrow {

class PurchaseInGame;

/// The two overlays that end a battle, on one panel: the offer of more time when the clock runs out, and the result,
/// on which the ship flies the way it came once more while a bonus counts up.
class BattleResult : public Behaviour {
    COMPONENT(BattleResult, Behaviour, panel, titleLabel, progressBar, progressBarResultPos, dialogueCnvsGrp,
              adButtonCanvasGroup, buyButtonCnvsGrp, purchaseInGame, resultDialogCnvsGrp, bodyLabel, bonusTotalLabel,
              confirmButtonLabel, returnedFighter, ghostImage, pBarFighterIcon, resultFighterIcon, isShowingResult,
              continueStat)

    using DstRecord = outgrow::DstRecord;

    /// The player's answer to the offer. A battle is continued once at most.
    struct ContinueResult {
        bool isAsking = false;
        bool isDialogConfirmed = false;
        bool shouldContinue = false;
        float additionalTime = 0;
        bool hasBoughtContinue = false;

        FIELDS(isAsking)

        /// The promise is saved, and bars every offer until it has been kept.
        static bool HasPromisedToWatchAd();
        static void ChargeFee();
        static void PayFee();

        bool CanAsk() const { return !hasBoughtContinue && !HasPromisedToWatchAd(); }
        void DoContinue();
        void OnResumeBattle();
    };

    static inline Ref<BattleResult> Instance;

    ContinueResult continueStat;
    bool isShowingResult = false;
    bool isResultConfirmed = false;
    Ref<Image> pBarFighterIcon;

    void Awake() override;
    bool IsPlaying() const { return continueStat.isAsking || isShowingResult; }
    void OnExitBattle();

    // The offer (BattleResultOffer.cpp)
    Routine AskContinue();
    void PressContinue_Ad();
    void PressContinue_Buy();
    void PressCancel();

    // The result
    Routine Result();
    void PressConfirm();
    bool HasDestoyedNewBossLastTime() const { return destroyedBossNum > 0; }

private:
    enum class LAYOUT { Default, Continue, Result };
    enum class FEATURED_RESULT { None, Boss, Progress, Score, Return };

    /// How far the result has counted. The values are those of the zone that the icon is crossing.
    struct CountUp {
        int zonesBegun = 0;
        int percent = 0;
        double bonusPerPercent = 1;
        double battleCoinValue = 1;
        double progressBonus = 0;
    };

    void Display(LAYOUT layout);
    void SetUpOffer();
    void ConfirmOffer();

    void BreakDstRecord();
    void AnimateResult();
    Tween FlyIcon(float fromProgress, float toProgress, float seconds);
    void ResultPerZone();
    int IconPercent() const;
    void AddFlightBonus();
    double BossBonus() const;
    double BattleCoinBonus() const;
    void OnExitResultDialog();

    int CrackerNum() const;
    Routine SpawnCrackers(int count);

    // The result's texts (BattleResultTexts.cpp)
    void DrawResult();
    FEATURED_RESULT GetFeaturedResult() const;
    std::string ProgressText() const;

    Ref<CanvasGroup> panel;
    Ref<Label> titleLabel;
    Ref<Rect> progressBar;
    Vec2 progressBarDefaultPos{0};
    Vec2 progressBarResultPos{0};

    Ref<CanvasGroup> dialogueCnvsGrp, adButtonCanvasGroup, buyButtonCnvsGrp;
    Ref<PurchaseInGame> purchaseInGame;

    Ref<CanvasGroup> resultDialogCnvsGrp;
    Ref<Label> bodyLabel, bonusTotalLabel, confirmButtonLabel;
    Ref<Object> returnedFighter;
    Ref<Image> ghostImage, resultFighterIcon;

    bool hasBrokenProgressRecord = false;
    DstRecord reachedRecord;
    /// The zones gained beyond the old record.
    int destroyedBossNum = 0;
    CountUp countUp;
    Sequence flight;
    std::vector<Ref<Object>> totalCrackers;
};

} // namespace outgrow
