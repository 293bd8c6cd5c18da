/*
 * Drives the game from launch through every frame. Awake hides the screens, loads the save and
 * builds the starting state, and Start schedules the first PressStart. Update then branches on
 * gameState to the battle or the menu, and LateUpdate, in battle only, settles what the frame's
 * updates left behind: sectors to generate and the flags raised by enemies. Several requests
 * travel between these steps as flags that std::exchange reads and clears in one go, so that each
 * is served once.
 */
#include "game/GameController.h"

#include "audio/AudioManager.h"
#include "battle/DemoBattle.h"
#include "battle/EnemyDensity.h"
#include "economy/GiftTimer.h"
#include "economy/Inventory.h"
#include "economy/UnlockNew.h"
#include "game/GameCallbacks.h"
#include "game/PrepareBattle.h"
#include "player/ControllerDevice.h"
#include "player/Joystick.h"
#include "player/PlayerWeapon.h"
#include "services/AdManager.h"
#include "services/SettingMenu.h"
#include "story/Caption.h"
#include "story/CoverScreen.h"
#include "story/DialogueManager.h"
#include "story/cuts/GoalPics.h"
#include "text/LanguageManager.h"
#include "universe/BgHorizontalScroll.h"
#include "universe/GenerateUniverse.h"

namespace outgrow {

namespace {

constexpr std::pair<Storage::Notice, WORD_KEY> noticeTexts[] = {
    {Storage::Notice::FoundDamage, WORD_KEY::save_damageFound},
    {Storage::Notice::DiskFull, WORD_KEY::save_diskFull},
    {Storage::Notice::ReadOnly, WORD_KEY::save_readOnly},
    {Storage::Notice::WriteFailed, WORD_KEY::save_writeFailed},
    {Storage::Notice::SavedAgain, WORD_KEY::save_savedAgain},
};

/// Each is told only once, so it waits for a moment when no tap, launch or other message will sweep it away unread.
void ReportStorageNotice()
{
    const bool isCalm = GameController::CanControlMainMenu() && !DemoBattle::IsPlaying() &&
                        !PrepareBattle::Instance->hasConfirmedLaunch && !Caption::Instance->IsDisplaying();
    if (!isCalm)
        return;
    // Taken only once the moment is calm, since taking uses the notice up. A value that is not in
    // the table shows nothing.
    const Storage::Notice notice = Storage::TakeNotice();
    if (const auto* text = std::ranges::find(noticeTexts, notice, &std::pair<Storage::Notice, WORD_KEY>::first);
        text != std::end(noticeTexts))
        Caption::Instance->Display(LanguageManager::Get(text->second));
}

} // namespace

REGISTER_COMPONENT(GameController);
REGISTER_OPERATION(GameController, TwitterButton);

// Each base lists its own fields, so a newly added one has to be called here or its fields are
// left out.
void ControllerConcerns::ListFields(FieldList& fields)
{
    BaseBehaviour::ListFields(fields);
    BattleFlow::ListFields(fields);
    BattleCoins::ListFields(fields);
    Labels::ListFields(fields);
    MainMenu::ListFields(fields);
    MusicChoice::ListFields(fields);
    SectorRing::ListFields(fields);
    ZoneScenery::ListFields(fields);
}

void GameController::Awake()
{
    Instance = this;
    // A mark that is still here was left by a run that was killed, and must not outlive the play that follows.
    DeleteAllDataIfReserved();
    HideUntilWarmedUp();
    initLabelTextColor = timeLabel->GetColor();
    bgCamera->backgroundColor = bgCamBGColor;
    SetUp_Battle(true);
    InitializeCoinBoxLotTimer();

    // The reserved deletion has to come before this, or the data marked for it would be loaded
    // again.
    Load();
    SetStaticFields();
    PlayerWeapon::PRNG_SetSubWeapon_Univ(universeNumber_Univ);
    ApplyTotalPerksToUniverse();
    InitializeSetUppdSctrs();
    InitializeMainMenu();
}

void GameController::HideUntilWarmedUp()
{
    animatingUICanvas->SetEnabled(false);
    battleCanvas->SetEnabled(false);
    DrawMainMenuPanel(false, true);
    pWeapon->Owner().SetActive(false);
    bossHpBar->SetActive(false);
    bossHpBarFrame->SetActive(false);
    progressBarObj->SetActive(true);
    coverPanel->Owner().SetActive(false);
}

void GameController::Start()
{
    // Later in this frame: the cover's story needs the language, which is chosen when the other managers start.
    Tweens::After(this, 0, [] { PressStart(); });
}

void GameController::OnDestroy()
{
    // A normal end deletes here; the call in Awake covers a run that did not get this far.
    DeleteAllDataIfReserved();
}

void GameController::Update()
{
    if (GoalPics::Instance)
        GoalPics::Instance->KeepPictureReady();
    MeasureIdleTimeInMainMenu();
    if (gameState == GAME_STATE::Battle)
        UpdateInBattle();
    else if (gameState == GAME_STATE::MainMenu)
        UpdateInMainMenu();

    // In battle the coin numbers are refreshed only while one of these two displays is up.
    if (gameState != GAME_STATE::Battle || rareCoinNumUI->IsActiveSelf() || soulCoinUI->IsActiveSelf())
        UpdateDisplayingCoinNum();
    // Comes last, so that it sees a demo or a caption begun earlier in the same frame and holds
    // the notice back.
    ReportStorageNotice();
}

void GameController::MeasureIdleTimeInMainMenu()
{
    if (gameState != GAME_STATE::MainMenu) {
        idleTimeInMainMenu = 0;
        return;
    }
    // The clock is reset and then this frame is added, so a held pointer keeps it at one frame's
    // time.
    if (Input::IsPointerHeld() || CoverScreen::Instance->IsShowing())
        idleTimeInMainMenu = 0;
    idleTimeInMainMenu += Time::Delta();
}

void GameController::UpdateInBattle()
{
    // The index goes up before the managers are told. The sectors themselves wait for LateUpdate,
    // which may hold them back further.
    if (std::exchange(isNewSectorRequested, false)) {
        ++sectorIndex;
        isGoingToSetSectorAtLateUpdate = true;
        GameCallbacks::ExecuteWhenEnterArea();
    }
    if (!isWarmingUpApp)
        DrawCoinBoxLotPerUpdateInBattle();
    ScalePlayer();
    BgHorizontalScroll::Instance->MoveSectorsAlongWithPlayer(setUppdSctrs);
}

void GameController::UpdateInMainMenu()
{
    if (isFirstTimeAfterUniverseGenerated && !isJustAfterUniverseGen)
        WarmUpAfterGeneratingUniv();
    if (std::exchange(isFirstTimeAfterGoalReward, false))
        Run(ShowGoalRewardMemento());
    UpdateMainMenu();
    if (ControllerDevice::isConnected && !AdManager::Instance->IsPlaying())
        JoyStickControl();
    if (isFirstTimeAfterUniverseGenerated)
        DrawMainMenuPanel(false, false);
    if (stats.numberOfBattles == 0)
        StartDemoBattle();
    ShowDuePrompt();
}

void GameController::JoyStickControl()
{
    const bool isRightPressed = Input::WasKeyPressed(Joystick::rT) || Input::WasKeyPressed(Joystick::r2T);
    // An open dialogue takes all the input, so that no purchase or launch goes through behind it.
    if (DialogueManager::isOpen) {
        if (isRightPressed)
            DialogueManager::Instance->PressBuyAd();
        if (Input::WasKeyPressed(Joystick::lT) || Input::WasKeyPressed(Joystick::l2T))
            DialogueManager::Instance->PressButton(false);
        return;
    }

    // The key is the start button: it pays the launch fee too, and works while the preparation screen is open.
    if (Input::WasKeyPressed(Joystick::start) && startButton->IsUsable())
        PrepareBattle::Instance->PressStart();

    if (isRightPressed && giftAdButton->IsUsable()) {
        ShowAd(DialogType::ViewAdForFund);
        // Switched off at once, so that a second press does not ask for another ad.
        giftAdButton->SetInteractable(false);
    } else if (isRightPressed) {
        AudioManager::PlaySE("randomize_10");
    }

    const PerPowerUp<Key> buyKeys{{Joystick::b, Joystick::a, Joystick::y, Joystick::x}};
    // Each key is checked on its own, so two pressed in the same frame buy both types.
    for (const POW_TYPE type : allPowTypes) {
        if (Input::WasKeyPressed(buyKeys[type]))
            BuyPowLevel(1, type, true);
    }
}

/// Asked for in every menu frame until it has begun; the warm-up pass refuses the first requests.
void GameController::StartDemoBattle()
{
    // This runs again in each frame until the demo begins, so the format is toggled only while it
    // is not yet abstract.
    if (LanguageManager::IsSimpleNumberAtStart() && !gameProgress.isAbstractNumberFormat)
        SettingMenu::ToggleNumberFormat();
    DemoBattle::Instance->Play(true);
    PressStart();
}

void GameController::ShowDuePrompt()
{
    // At most one prompt opens per frame, in this order: the ad owed for a continue, then slow
    // progress, then idling.
    if (ShouldShowContinueAd()) {
        ShowAd(DialogType::ContinueFee);
    } else if (ShouldPushAd_SlowProgress()) {
        DialogueManager::Instance->PushAd(false);
        currentPushAdMsecIndex = CurrentZoneIndex();
    } else if (ShouldPushAd_Idle()) {
        if (ShouldShowGameInstruction()) {
            currentPushAdMsecIndex = CurrentZoneIndex();
            Run(ShowGameInstructionFromMainMenu());
        } else {
            DialogueManager::Instance->PushAd(true);
        }
    }
}

void GameController::LateUpdate()
{
    if (gameState != GAME_STATE::Battle)
        return;
    // While a boss is being destroyed the first test fails and the exchange is not evaluated, so
    // the request stays raised and is served in the first battle frame after the destruction.
    if (!isBossInDestruction && std::exchange(isGoingToSetSectorAtLateUpdate, false))
        PRNG_GenerateSectors();

    // The enemies raise these flags again during the next frame's updates.
    isTimerOn = std::exchange(isAnyEnemyVisibleInScreen, false);
    // Early in the battle the flag is reset to true rather than false. With a limit of 5 seconds,
    // a screen without enemies still counts as occupied at second 3.
    isConfirmedAnyEnemyWorkingInScreen =
        std::exchange(isAnyEnemyWorkingInScreen, elapsedRealBattleTime < noEnemyAppearingLimitDate);
    isAnySectorChangingScale = false;
    EnemyDensity::AverageEnemyLife_LateUpdate();
}

} // namespace outgrow
