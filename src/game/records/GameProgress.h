#pragma once

#include "story/TutorialProgress.h"
#include "universe/Bookmark.h"

namespace outgrow {

/// The saved progress and options that outlast a universe. Its field names are the stored format.
struct GameProgress {
    /// The highest goal zone of any cleared universe.
    int reachedMetasectorIndex = 0;
    std::array<int, 8> busterWeaponStocks{1};
    int uncollectedBattleCoin = 0;
    bool isMetasectorSelectorUsed = false;
    bool isAcvd002EncounteredCoinboxBoss = false;
    bool isAcvd002DestroyedCoinboxBoss = false;
    bool isAcvd003DestroyReaper = false;
    bool isAcvd004PurchaseItemOnce = false;
    int languageIndex = 0;
    /// -1 until the memento list has been written once.
    int dataVersion = -1;
    TutorialProgress tutorial = TutorialProgress::None;
    /// The style of the princess pictures.
    int moenizeIndex = 1;
    std::string latestShowAdDate_Utc_String;
    /// The battle clock shows the time left divided by the zone's time flow.
    bool isDisplayingInternalTime = true;
    /// By rarity: a universe was cleared in its first battle.
    std::array<bool, 32> firstFlightClear_InRarityIndex{};
    bool isAutoPowUp = false;
    std::array<bool, 128> isStoriesTold{};
    bool isReviewRequested = false;
    bool hasRequestedReview_android = false;
    bool hasAskedLocalNotification = false;
    bool isAdPushedOnce = false;
    bool isAbstractNumberFormat = false;
    bool hasShownGameInstruction = false;
    int cloudSaveNum = 0;
    int currentBusterWeaponIndex = 0;
    bool isRightUi = true;
    bool isNoTouchSlow = true;
    Bookmark bookMark;
    MementoSeed bookMarkedMementoSeed;
    int previousUnivNum = 0;
    int prevHighestZoneIndex = 0;
    bool hasDisplayedPerkInstruction = false;
    int advicedNumToChooseLongerWay = 0;
    bool hasTapStormUnlocked = false;
    int prevUnivSoulNum = 0;
    bool hasFinishedTutorial_BookMark = false;
    bool hasFinishedTutorial_SoulCoin = false;
    std::array<BattleTutorialData, 32> battleTutorialsData{};
    int finishedBattleTutorialNum = 0;

    FIELDS(reachedMetasectorIndex, busterWeaponStocks, uncollectedBattleCoin, isMetasectorSelectorUsed,
           isAcvd002EncounteredCoinboxBoss, isAcvd002DestroyedCoinboxBoss, isAcvd003DestroyReaper,
           isAcvd004PurchaseItemOnce, languageIndex, dataVersion, tutorial, moenizeIndex, latestShowAdDate_Utc_String,
           isDisplayingInternalTime, firstFlightClear_InRarityIndex, isAutoPowUp, isStoriesTold, isReviewRequested,
           hasRequestedReview_android, hasAskedLocalNotification, isAdPushedOnce, isAbstractNumberFormat,
           hasShownGameInstruction, cloudSaveNum, currentBusterWeaponIndex, isRightUi, isNoTouchSlow, bookMark,
           bookMarkedMementoSeed, previousUnivNum, prevHighestZoneIndex, hasDisplayedPerkInstruction,
           advicedNumToChooseLongerWay, hasTapStormUnlocked, prevUnivSoulNum, hasFinishedTutorial_BookMark,
           hasFinishedTutorial_SoulCoin, battleTutorialsData, finishedBattleTutorialNum)

    void RecordVisitedUniv(int univNum, int highestZone);
    void SetLatestShowAdDate();
    /// Brings the values that serve as indices back into range, after loading.
    void Repair();
};

} // namespace outgrow
