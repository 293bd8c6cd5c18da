/*
 * Stops and restarts a battle by setting a shared pause flag together with the time scale, and
 * drives the pause screen on top of that. A press on pause goes through Pause and then shows the
 * screen; resuming goes through SetDefaultState, which lifts the pause, hides the screen and sets
 * the knob. Update keeps the pause button in step with the shared flags. Since the time scale is 0
 * during a pause, the button wait and the knob's tween run on real time.
 */
#include "game/PauseAndResumeBattle.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "player/PlayerController.h"
#include "results/InfoBoard.h"

namespace outgrow {
namespace {

/// The knob's distance from the middle on a 9:16 screen, which is this wide.
constexpr float knobX = 164;
constexpr float designWidth = 450;
constexpr float knobMoveFT = 0.125f;

} // namespace

REGISTER_COMPONENT(PauseAndResumeBattle);
REGISTER_OPERATION(PauseAndResumeBattle, PressPauseBattle);
REGISTER_OPERATION(PauseAndResumeBattle, PressResume);
REGISTER_OPERATION(PauseAndResumeBattle, PressAbort);
REGISTER_OPERATION(PauseAndResumeBattle, PressUiLeftRightToggleButton);

void PauseAndResumeBattle::Start()
{
    buttonWait = GameController::FadeTime();
    SetDefaultState();
}

void PauseAndResumeBattle::Update()
{
    // The exchange is reached in the main menu alone, so the reset happens on the first menu frame
    // after OnExitBattle has cleared the flag, and not again until the next battle.
    if (GameController::gameState == GAME_STATE::MainMenu && !std::exchange(isInitializedAfterBattle, true))
        SetDefaultState();
    pauseB->Owner().SetActive(IsPauseButtonActive());
    buttonWait -= Time::RealDelta();
}

bool PauseAndResumeBattle::IsPauseButtonActive()
{
    return GameController::canPauseBattle && !GameController::hasBattlePaused;
}

bool PauseAndResumeBattle::AcceptPress()
{
    // The wait must have dropped below 0. An ignored press does not restart it.
    if (buttonWait >= 0)
        return false;
    buttonWait = GameController::FadeTime();
    return true;
}

void PauseAndResumeBattle::PressPauseBattle(bool shouldRemoveAbort)
{
    // The screen would cover a battle that goes on beneath it.
    if (!GameController::canPauseBattle || !AcceptPress())
        return;
    Pause();
    AudioManager::PlaySE("randomize_10");
    ShowScreen(true, !shouldRemoveAbort);
    SetUiLeftRightToggleSwitch(GameController::gameProgress.isRightUi);
    InfoBoard::Instance->SetInfoBoardOnPause(true);
}

void PauseAndResumeBattle::PressResume()
{
    if (!AcceptPress())
        return;
    AudioManager::PlaySE("randomize_10");
    SetDefaultState();
    InfoBoard::Instance->SetInfoBoardOnPause(false);
}

void PauseAndResumeBattle::PressAbort()
{
    if (!AcceptPress())
        return;
    // SetDefaultState is not called here; Update calls it once the main menu is back.
    GameController::BreakBattle(true);
    InfoBoard::Instance->SetInfoBoardOnPause(false);
}

void PauseAndResumeBattle::PressUiLeftRightToggleButton()
{
    bool& isRightUi = GameController::gameProgress.isRightUi;
    isRightUi = !isRightUi;
    GameController::SaveGameProgress();
    SetUiLeftRightToggleSwitch(isRightUi);
    AudioManager::PlaySE("randomize_10");
}

void PauseAndResumeBattle::Pause(bool mustPause)
{
    // mustPause overrides canPauseBattle, but not an existing pause. Pauses are not counted, so a
    // single Resume ends the pause however many calls asked for it.
    if ((!GameController::canPauseBattle && !mustPause) || GameController::hasBattlePaused)
        return;
    GameController::hasBattlePaused = true;
    GameController::SetTimeScale(0);
}

void PauseAndResumeBattle::Resume()
{
    GameController::hasBattlePaused = false;
    GameController::ResetTimeScale();
    PlayerController::Instance->InitTouchStatus();
}

void PauseAndResumeBattle::SetDefaultState()
{
    Resume();
    ShowScreen(false, false);
    SetUiLeftRightToggleSwitch(GameController::gameProgress.isRightUi);
}

void PauseAndResumeBattle::ShowScreen(bool isShown, bool withAbort)
{
    resumeB->Owner().SetActive(isShown);
    abortB->Owner().SetActive(withAbort);
    UtilityTool::SetCanvasGroup(*uiLeftRightCnvsGrp, isShown);
}

void PauseAndResumeBattle::SetUiLeftRightToggleSwitch(bool isRight)
{
    // A canvas 360 wide gives 164 * 0.8 = 131.2, while one wider than 450 keeps 164.
    const float x = knobX * std::min(GameController::battleCanvas->Size().x / designWidth, 1.0f);
    Tweens::MoveAnchoredX(uiLeftRightToggleSwitchImg->GetRect(), isRight ? x : -x,
                          knobMoveFT * GameController::FadeTime())
        .OnRealTime();
    toggleSwitchLabel->SetText(isRight ? "R" : "L");
    PlayerController::Instance->SetFloatingUiWithPlayerPos(false);
}

} // namespace outgrow
