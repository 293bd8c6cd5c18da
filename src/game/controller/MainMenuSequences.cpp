#include "economy/Inventory.h"
#include "game/GameController.h"
#include "game/controller/MainMenu.h"
#include "results/DailyPlay.h"
#include "results/InfoBoard.h"
#include "services/AdManager.h"
#include "services/SettingMenu.h"
#include "story/CoverScreen.h"
#include "story/DialogueManager.h"

namespace outgrow {
namespace {

constexpr float secondsBeforeMemento = 2;

/// Every fourth memento, from the second on, also shows what they all add up to.
bool ShouldShowTotalPerk()
{
    return GameController::foundMementosNum % 4 == 2 && !DailyPlay::IsCompetition();
}

Routine MementoScreenVisit()
{
    co_await Until([] { return GameController::gameState == GAME_STATE::Inventory; });
    co_await Until([] { return GameController::gameState == GAME_STATE::MainMenu; });
    co_await Seconds(GameController::FadeTime());
}

/// A sequence that opens a screen on the real clock waits for a dialog to close first: a video that a dialog plays at
/// once, as the promised one after a battle, would otherwise end under the screen and bring the menu back over it.
Routine AfterAnyDialog()
{
    co_await While([] { return DialogueManager::isOpen || AdManager::Instance->IsPlaying(); });
}

} // namespace

void MainMenu::SetMainMenuDisabled()
{
    Instance->Run(DisableMainMenu());
}

Routine MainMenu::DisableMainMenu()
{
    shouldDisableMainMenu = true;
    while (shouldDisableMainMenu && gameState == GAME_STATE::MainMenu) {
        mainMenuPanel->SetInteractable(false);
        co_await NextFrame();
    }
    shouldDisableMainMenu = false;
}

/// The menu stays locked until a panel has taken its place.
Routine MainMenu::DisableMainMenu_Auto()
{
    SetMainMenuDisabled();
    DrawMainMenuPanel(false, false);
    InfoBoard::Instance->mode = InfoBoard::MODE::None;
    co_await While([] { return CoverScreen::Instance->IsShowing(); });
}

Routine MainMenu::ShowGameInstructionFromMainMenu()
{
    co_await DisableMainMenu_Auto();
    co_await RealSeconds(FadeTime());
    co_await AfterAnyDialog();
    GameController::EnableSettingMenuPanel(FADE::inTarget);
    co_await RealSeconds(2 * FadeTime());
    if (gameState == GAME_STATE::SettingMenu)
        SettingMenu::Instance->PressGuideButton();
}

Routine MainMenu::ShowGoalRewardMemento()
{
    co_await DisableMainMenu_Auto();
    inventory->SetLatestMemento();
    co_await RealSeconds(secondsBeforeMemento);
    co_await AfterAnyDialog();
    GameController::EnableInventoryPanel(FADE::inTarget);
    if (ShouldShowTotalPerk())
        Tweens::After(Instance, FadeTime() / 4, [] { inventory->PressTotalPerksButton(); }).OnRealTime();

    if (GameController::ShouldRequestNotification()) {
        co_await MementoScreenVisit();
        GameController::RequestNotification();
    } else if (GameController::ShouldRequestReview()) {
        co_await MementoScreenVisit();
        GameController::RequestReview();
    }
}

} // namespace outgrow
