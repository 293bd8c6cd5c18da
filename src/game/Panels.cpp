/*
 * Opens and closes the game's panels and decides what the device's back button does.
 * HandleBackButton first tries the cases that cut across states: a result on show, the quit
 * prompt, an open dialogue. What is left goes by gameState to the handling for that screen. The
 * Enable methods turn a plain on or off into a fade direction, which lets buttons and Close share
 * them.
 */
#include "game/Panels.h"

#include "audio/AudioManager.h"
#include "battle/DemoBattle.h"
#include "game/BattleResult.h"
#include "game/GameController.h"
#include "game/PauseAndResumeBattle.h"
#include "results/RankingResult.h"
#include "results/UnivResult.h"
#include "services/AdManager.h"
#include "services/SettingMenu.h"
#include "story/Caption.h"
#include "story/DialogueManager.h"
#include "universe/GenerateUniverse.h"

namespace outgrow {
namespace {

// The caption itself is the memory of the first press: while this exact text is on display the
// next back quits, and once it is gone the first press only shows it again.
constexpr auto quitPrompt = "PRESS BACK TO QUIT";

FADE FadeFor(bool isOn)
{
    return isOn ? FADE::inTarget : FADE::toBase;
}

void Close(void (*enablePanel)(bool))
{
    enablePanel(false);
    AudioManager::PlaySE("randomize_10");
}

void BackInBattle()
{
    // Tested first, because the battle is paused during the question and back has to decline the
    // offer, not abort the battle.
    if (BattleResult::Instance->continueStat.isAsking)
        BattleResult::Instance->PressCancel();
    else if (DemoBattle::IsPlaying())
        Caption::Instance->Display(quitPrompt);
    else if (GameController::hasBattlePaused)
        PauseAndResumeBattle::Instance->PressAbort();
    else
        PauseAndResumeBattle::Instance->PressPauseBattle();
}

void BackAtPortal()
{
    // A result in progress takes the back press itself. Otherwise the panel closes, except while a
    // universe is being generated, when back does nothing.
    const UnivResult::STATE state = UnivResult::Instance->state;
    if (state != UnivResult::STATE::None && state != UnivResult::STATE::Canceled)
        UnivResult::Instance->PressBack();
    else if (!GameController::generateUniv->isGeneratingNewUniverse)
        Close(Panels::EnableGenerateUniverseMenuPanel);
}

void BackInMenu()
{
    if (RankingResult::Instance->state != RankingResult::STATE::None)
        RankingResult::Instance->Cancel();
    else
        Caption::Instance->Display(quitPrompt);
}

} // namespace

REGISTER_COMPONENT(Panels);
REGISTER_OPERATION(Panels, EnableInventoryPanel);
REGISTER_OPERATION(Panels, EnableSettingMenuPanel);
REGISTER_OPERATION(Panels, EnableGenerateUniverseMenuPanel);
REGISTER_OPERATION(Panels, EnableCoinShopPanel);
REGISTER_OPERATION(Panels, EnableShipSettingPanel);
REGISTER_OPERATION(Panels, EnableModeSelectorPanel);

void Panels::Update()
{
    // While an ad plays, the key is ignored here.
    if (Input::WasKeyPressed(Key::Back) && !AdManager::Instance->IsPlaying())
        HandleBackButton();
}

void Panels::HandleBackButton()
{
    // The result is shown outside the battle; back confirms it, so that no quit can come before its payment.
    if (BattleResult::Instance->isShowingResult) {
        BattleResult::Instance->PressConfirm();
        return;
    }
    if (Caption::Instance->Message() == quitPrompt) {
        Device::Current().Quit();
        return;
    }
    const GAME_STATE state = GameController::gameState;
    // In battle and in the setting menu the state's own handling takes the press even with a
    // dialogue open; elsewhere the dialogue gets it.
    if (DialogueManager::isOpen && state != GAME_STATE::Battle && state != GAME_STATE::SettingMenu) {
        DialogueManager::Instance->PressButton(false);
        return;
    }
    // There is no default, so a newly added state does nothing on back until it is given a case.
    switch (state) {
    case GAME_STATE::Battle: BackInBattle(); break;
    case GAME_STATE::Inventory: Close(EnableInventoryPanel); break;
    case GAME_STATE::SettingMenu: SettingMenu::Instance->PressBackButton(); break;
    case GAME_STATE::GenUniverse: BackAtPortal(); break;
    case GAME_STATE::CoinCenter: Close(EnableCoinShopPanel); break;
    case GAME_STATE::MainMenu:
    case GAME_STATE::ShipSetting:
    case GAME_STATE::ModeSelect: BackInMenu(); break;
    }
}

void Panels::EnableInventoryPanel(bool isOn)
{
    GameController::EnableInventoryPanel(FadeFor(isOn));
}

void Panels::EnableSettingMenuPanel(bool isOn)
{
    GameController::EnableSettingMenuPanel(FadeFor(isOn));
}

void Panels::EnableGenerateUniverseMenuPanel(bool isOn)
{
    GameController::EnableGenerateUniverseMenuPanel(FadeFor(isOn));
}

void Panels::EnableCoinShopPanel(bool isOn)
{
    GameController::EnableCoinShopPanel(FadeFor(isOn));
}

void Panels::EnableShipSettingPanel(bool isOn)
{
    GameController::EnableShipSettingPanel(FadeFor(isOn));
}

void Panels::EnableModeSelectorPanel(bool isOn)
{
    GameController::EnableModeSelector(FadeFor(isOn));
}

} // namespace outgrow
