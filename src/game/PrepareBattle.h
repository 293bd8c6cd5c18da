#pragma once

#include "economy/CoinShopMenu.h"
#include "economy/PowerUP.h"

namespace outgrow {

class PartsMover;

/// The step between the idle menu and a battle. The first press of the start button opens it: the ship flies in and
/// idles while the player shops. The second press launches. It also moves the ship between battles.
class PrepareBattle : public Behaviour {
    COMPONENT(PrepareBattle, Behaviour, battleTimeLabel, titleName, titleLogo, beforeBattleTab, prepareBattleTab,
              powUpTab, itemButtonTab, allPowButtonCnvsGrp, allPowIcons, allPowButtonFrame, modeChangeArrow,
              coinCenterButton, coinCenterImage, coinCenterFrame, coinCenterNotifier, blankBuyItemButtons, pMover,
              prepareState)

    /// The tab that shows: the power-ups, or the boosters for the next battle.
    enum class PREPARE_STATE { None, PowUp, Coincenter };

    /// Below the stage, where the ship enters, and above it, where it leaves.
    static inline const Vec3 playerStartWorldPos{0, 0, -7};
    static inline const Vec3 playerExitBattle_TargetWorldPos{0, 0, 22};

    static inline Ref<PrepareBattle> Instance;

    PREPARE_STATE prepareState = PREPARE_STATE::None;
    bool hasConfirmedLaunch = false;
    /// The start routine, which waits while this screen is open, reads and clears it.
    bool hasAborted = false;

    Ref<Label> battleTimeLabel;
    Ref<CanvasGroup> allPowButtonCnvsGrp;
    Ref<CanvasGroup> itemButtonTab;
    Ref<Button> coinCenterButton;

    void Awake() override;
    void Start() override;
    void Update() override;

    static bool IsPreparingBattle();
    static bool CanPayLaunch();

    void PressStart();
    void Prepare(bool withSound);
    void Abort();

    /// The first press of either shows its tab, and the second acts.
    void PressAllPowButton() { ApplyPrepareState(PREPARE_STATE::PowUp); }
    void PressCoinCenter() { ApplyPrepareState(PREPARE_STATE::Coincenter); }
    void CoinCenter();
    /// Lets the power-up tab come back as soon as the fund pays for a level.
    void AfterEarnedBonus() { canChangeToPowupState = true; }
    void SetMainMenuTabs(bool isPreparingBattle);
    /// Lists the boosters that are on sale, or the one that has been bought.
    void ShowBattleItemPurchaseButtons();
    void Localize();

    void HomePlayer();
    void LaunchPlayer();
    void EjectPlayer(bool isFromBattle);

    void OnExit_BattleSubState_Ending();
    void OnExitUniverse();

private:
    using CATEGORY = CoinShopMenu::CATEGORY;

    bool HasConfirmedExit() const { return hasConfirmedLaunch || hasAborted; }
    void ConfirmLaunch();
    void UpdateScreen();
    void DemonstratePlayerShip();
    void SetShipOnScreen(bool isOnScreen);
    Sequence NewShipMove();
    Routine CrossFadeLogo();

    void MoveTabToDefault(CanvasGroup& tab, bool isActive);
    void SetPrepareBattleTabs(PREPARE_STATE pState, bool shouldShowLevel);
    void AutoChange_PrepareState(bool shouldShowLevel);
    void ApplyPrepareState(PREPARE_STATE pressed);
    void SetButtonCover();
    void PaintAllPowButton(bool isActive);
    void PaintCoinCenter();
    void PaintCoinCenterWhite();

    Ref<Label> titleName;
    Ref<CanvasGroup> titleLogo, beforeBattleTab, prepareBattleTab, powUpTab;
    PerPowerUp<Ref<Image>> allPowIcons;
    Ref<Rect> modeChangeArrow;
    Ref<Image> allPowButtonFrame, coinCenterImage, coinCenterFrame;
    Ref<Label> coinCenterNotifier;
    std::vector<Ref<CoinShopCatalog>> blankBuyItemButtons;
    Ref<PartsMover> pMover;

    /// Seconds since the last accepted press of the start button.
    float pressWait = 0;
    /// The next battle to end is the warm-up pass of a new universe.
    bool isFirstTimeAfterGeneration = true;
    bool canChangeToPowupState = false;
    bool canNotifyAd = false;
    /// The ship is on the screen.
    bool hasReturnedHome = false;
    CATEGORY shopCategory = CATEGORY::Cnvrsn;
    Sequence playerMoverSq;
    Tween idleDrift;
    Sequence pushOut;
    RoutineHandle logoFade;
};

} // namespace outgrow
