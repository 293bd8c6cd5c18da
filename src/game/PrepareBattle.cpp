/*
 * Runs the screen between the idle menu and a battle as a small state machine on the shared
 * mainmenuSubstate. PressStart moves it from None to PrepareBattle through Prepare, then on to
 * StartingBattle through ConfirmLaunch, while Abort leads back to None. Update derives from that
 * state whether the ship belongs on the screen, and refreshes texts and tabs while the screen
 * shows. Launching and aborting leave a flag behind that blocks further exits, and
 * OnExit_BattleSubState_Ending clears both flags before it opens the screen again.
 */
#include "game/PrepareBattle.h"

#include "audio/AudioManager.h"
#include "battle/DemoBattle.h"
#include "core/UtilityTool.h"
#include "economy/CoinShopCatalog.h"
#include "economy/GiftTimer.h"
#include "economy/IdleEnemy.h"
#include "game/GameController.h"
#include "player/BaseBullet.h"
#include "results/InfoBoard.h"
#include "story/DialogueManager.h"
#include "story/pushMeManager.h"
#include "text/LanguageManager.h"
#include "universe/PartsMover.h"

namespace outgrow {
namespace {

/// Half a fade time at the tempo of the launch: a double tap must not open the screen and launch at once.
constexpr float pressInterval = 60 / Balance::BPM;
constexpr float logoFadeFT = 2;
// Counted from the start of the fade-in, which is not awaited: 2 of the 16 fade times go into
// fading in, so the logo stands at full strength for 14.
constexpr float logoStayFT = 16;

bool HasStock(GiftTimer::GIFT_NAME name)
{
    return GameController::giftTimer->CurrentPermissions(name) > 0;
}

void PlayLaunchSound()
{
    AudioManager::PlaySE("se_byuin");
    AudioManager::PlaySE("jump_1");
}

} // namespace

REGISTER_COMPONENT(PrepareBattle);
REGISTER_OPERATION(PrepareBattle, PressStart);
REGISTER_OPERATION(PrepareBattle, Abort);
REGISTER_OPERATION(PrepareBattle, PressAllPowButton);
REGISTER_OPERATION(PrepareBattle, PressCoinCenter);
REGISTER_OPERATION(PrepareBattle, CoinCenter);

void PrepareBattle::Awake()
{
    Instance = this;
    LanguageManager::RegisterText({titleName});
}

void PrepareBattle::Start()
{
    PaintCoinCenter();
    AutoChange_PrepareState(false);
    logoFade = Run(CrossFadeLogo());
}

bool PrepareBattle::IsPreparingBattle()
{
    return GameController::mainmenuSubstate == MAINMENU_SUBSTATE::PrepareBattle;
}

bool PrepareBattle::CanPayLaunch()
{
    return GameController::isWarmingUpApp || HasStock(GiftTimer::GIFT_NAME::StartButton);
}

void PrepareBattle::PressStart()
{
    if (GameController::gameState != GAME_STATE::MainMenu || GameController::battleSubstate != BATTLE_SUBSTATE::None)
        return;
    if (pressWait <= pressInterval) {
        AudioManager::PlaySE("se_te");
        return;
    }
    // An accepted press restarts the wait even when it ends in the ad dialog instead of a launch.
    pressWait = 0;

    if (GameController::mainmenuSubstate == MAINMENU_SUBSTATE::None)
        Prepare(true);
    else if (IsPreparingBattle() && CanPayLaunch())
        ConfirmLaunch();
    else if (IsPreparingBattle())
        GameController::ShowAd(DialogType::AddFighter);
}

void PrepareBattle::Prepare(bool withSound)
{
    if (hasConfirmedLaunch || GameController::ShouldStopStarting())
        return;
    // Set before the calls below, so that IsPreparingBattle already holds while they run.
    GameController::mainmenuSubstate = MAINMENU_SUBSTATE::PrepareBattle;
    GameController::SetUp_Battle(false);
    GameController::PressStart();
    // Update would do this too; whichever comes second finds the ship there and does nothing.
    SetShipOnScreen(true);
    ShowBattleItemPurchaseButtons();
    SetMainMenuTabs(true);
    InfoBoard::Instance->OnPrepareBattle();
    if (withSound)
        PlayLaunchSound();
}

void PrepareBattle::ConfirmLaunch()
{
    // Keeps a second press from paying twice, and a launch from following an abort.
    if (HasConfirmedExit())
        return;
    GameController::giftTimer->AddPermissionNum(GiftTimer::GIFT_NAME::StartButton, -1);
    hasConfirmedLaunch = true;
    // Leaving the PrepareBattle substate also makes Update send the ship off, as long as the game
    // state is not yet Battle. Abort relies on the same effect.
    GameController::mainmenuSubstate = MAINMENU_SUBSTATE::StartingBattle;
    BaseBullet::EndAll();
    GameController::SetMainMenuDisabled();
    PlayLaunchSound();
    AudioManager::PlaySE("voice_blastOff");
}

void PrepareBattle::Abort()
{
    if (HasConfirmedExit() || !IsPreparingBattle())
        return;
    hasAborted = true;
    GameController::mainmenuSubstate = MAINMENU_SUBSTATE::None;
    SetMainMenuTabs(false);
    InfoBoard::Instance->OnExitBattle();
    IdleEnemy::Instance->SetTarget(false);
}

void PrepareBattle::Update()
{
    const bool isInMenu = GameController::gameState == GAME_STATE::MainMenu;
    if (GameController::gameState == GAME_STATE::Battle || (isInMenu && DemoBattle::IsPlaying()))
        return;
    // Time in a battle or a demo does not count towards the wait between presses.
    if (isInMenu)
        pressWait += Time::Delta();

    const bool isShowing = isInMenu && IsPreparingBattle() && !GameController::IsUniverseOver();
    // An open dialogue sends the ship away but leaves the screen running, and the ship flies in
    // again when the dialogue closes.
    SetShipOnScreen(isShowing && !DialogueManager::isOpen);
    if (isShowing && GameController::CanStartBattle())
        UpdateScreen();
}

void PrepareBattle::UpdateScreen()
{
    DemonstratePlayerShip();
    const bool canBuy = GameController::CanPurchaseAnyPowupLevel();
    const bool showsItems = prepareState == PREPARE_STATE::Coincenter;
    if (showsItems) {
        PaintCoinCenter();
    } else {
        PaintCoinCenterWhite();
        PaintAllPowButton(canBuy);
    }
    // Costs nothing on most frames, as a tab that is already in the wanted state is left alone.
    MoveTabToDefault(*prepareBattleTab, true);

    if (std::exchange(canNotifyAd, false))
        pushMeManager::Instance->StartAdNotification(GameController::giftAdButton->Owner());

    // canChangeToPowupState decides whether the tab may change by itself. When the last affordable
    // level is bought, the flag is false, so the boosters take over and AutoChange_PrepareState
    // sets it; once the fund pays for a level again, the power-ups return. A player who opens the
    // power-ups with nothing affordable also sets the flag, which keeps that tab from being taken
    // away at once.
    if (canBuy) {
        if (std::exchange(canChangeToPowupState, false) && showsItems)
            AutoChange_PrepareState(false);
    } else if (!showsItems && !canChangeToPowupState) {
        AutoChange_PrepareState(true);
    }
    SetButtonCover();
}

void PrepareBattle::DemonstratePlayerShip()
{
    GameController::ScalePlayer();
    GameController::UpdateBattlePowerParams();
    battleTimeLabel->SetText(
        GameController::GetPowUpDescText(POW_TYPE::TimeExtend, POW_DESC::Default, *battleTimeLabel) +
        GameController::TimeMultiplierText());
    for (const POW_TYPE type : allPowTypes) {
        Label& gain = *GameController::pUpObj[type].lvUp1buttonLabel;
        gain.SetText("+" + GameController::GetPowUpDescText(type, POW_DESC::Diff, gain));
    }
}

void PrepareBattle::OnExit_BattleSubState_Ending()
{
    // Must come before Prepare, which refuses to run while hasConfirmedLaunch is set. Clearing
    // hasReturnedHome makes the next SetShipOnScreen(true) fly the ship in afresh instead of
    // taking it to be there already.
    hasConfirmedLaunch = hasAborted = hasReturnedHome = false;
    canNotifyAd = HasStock(GiftTimer::GIFT_NAME::GiftAd);
    // The exchange stands first so that the flag is used up whether or not the universe is
    // cleared.
    if (std::exchange(isFirstTimeAfterGeneration, false) || GameController::IsUniverseCleared())
        SetMainMenuTabs(false);
    else
        Prepare(false);
    AutoChange_PrepareState(false);
}

void PrepareBattle::OnExitUniverse()
{
    isFirstTimeAfterGeneration = true;
    // Without this, a routine still waiting from the last universe would fade the same logo out in
    // the middle of the new showing.
    logoFade.Stop();
    logoFade = Run(CrossFadeLogo());
}

Routine PrepareBattle::CrossFadeLogo()
{
    co_await Until([] { return GameController::gameProgress.tutorial >= TutorialProgress::SkillAvailable5; });
    co_await While([] { return GameController::isWarmingUpApp; });
    Tweens::Fade(titleLogo, 1, logoFadeFT * GameController::FadeTime()).OnRealTime();
    co_await RealSeconds(logoStayFT * GameController::FadeTime());
    Tweens::Fade(titleLogo, 0, logoFadeFT * GameController::FadeTime()).OnRealTime();
}

/// The logo spells out the English title, so only another one is written beneath it; "null" stands for none.
void PrepareBattle::Localize()
{
    const std::string title = LanguageManager::Get(WORD_KEY::_GameTitle);
    const bool isInLogo = title == LanguageManager::Get(SystemLanguage::English, WORD_KEY::_GameTitle);
    titleName->SetText(isInLogo || title == "null" ? "" : title);
}

} // namespace outgrow
