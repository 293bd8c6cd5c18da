#include "game/controller/PanelSwitching.h"

#include "audio/AudioManager.h"
#include "battle/DemoBattle.h"
#include "core/UtilityTool.h"
#include "economy/Inventory.h"
#include "economy/RareCoin.h"
#include "game/GameCallbacks.h"
#include "game/GameController.h"
#include "text/LanguageManager.h"

#include <cstdint>
#include <unordered_map>

namespace outgrow {
namespace {

/// The running cross-fade that moves each panel. Two fades over one panel can end in either order (a video stops the
/// scaled clock under one of them, and the music sets their lengths), so the panel is left as the one that holds it
/// leaves it. A later fade takes a panel over, except that a fade which only brings its base back, as a dialog that
/// closes does, leaves alone a panel that a running fade opens or closes: renting a ship closes the hangar while the
/// dialog that played its video fades back to it.
struct PanelHold {
    std::uint64_t fade;
    bool isTarget;
};
std::unordered_map<const CanvasGroup*, PanelHold> panelHolds;
std::uint64_t lastFade = 0;

/// Takes the two panels of a fade, and lets go of those it still holds when the fade ends or is stopped.
class PanelClaim {
public:
    PanelClaim(const CanvasGroup& base, const CanvasGroup& target, bool bringsBaseBack)
        : fade(++lastFade), base(&base), target(&target)
    {
        panelHolds.insert_or_assign(this->target, PanelHold{fade, true});
        const auto [hold, isFree] = panelHolds.try_emplace(this->base, PanelHold{fade, false});
        if (!isFree && !(bringsBaseBack && hold->second.isTarget))
            hold->second = {fade, false};
    }
    ~PanelClaim()
    {
        for (const CanvasGroup* panel : {base, target})
            if (Holds(*panel))
                panelHolds.erase(panel);
    }
    PanelClaim(const PanelClaim&) = delete;
    PanelClaim& operator=(const PanelClaim&) = delete;

    bool Holds(const CanvasGroup& panel) const
    {
        const auto hold = panelHolds.find(&panel);
        return hold != panelHolds.end() && hold->second.fade == fade;
    }

private:
    std::uint64_t fade;
    const CanvasGroup* base;
    const CanvasGroup* target;
};

void SetTouchable(CanvasGroup& panel, bool isTouchable)
{
    panel.SetBlocksTaps(isTouchable);
    panel.SetInteractable(isTouchable);
}

CanvasGroup& PanelBeneath(DialogType dialogueType)
{
    if (dialogueType == DialogType::Ask && FlowState::gameState == GAME_STATE::GenUniverse)
        return *SceneLinks::generateUniverseMenuPanel;
    switch (dialogueType) {
    case DialogType::CoinConversion:
    case DialogType::ViewAdForRareCoin: return *SceneLinks::coinShopPanel;
    case DialogType::RentalFee: return *SceneLinks::shipSettingPanel;
    default: return *SceneLinks::mainMenuPanel;
    }
}

} // namespace

void PanelSwitching::EnableInventoryPanel(FADE fd)
{
    EnablePanel(fd, GAME_STATE::Inventory, "se_discovery_1", inventoryPanel);
}

void PanelSwitching::EnableSettingMenuPanel(FADE fd)
{
    EnablePanel(fd, GAME_STATE::SettingMenu, "randomize_10", settingMenuPanel);
    LanguageManager::Instance->EnableCnvsG(false);
}

void PanelSwitching::EnableGenerateUniverseMenuPanel(FADE fd)
{
    EnablePanel(fd, GAME_STATE::GenUniverse, "se_discovery_1", generateUniverseMenuPanel);
}

void PanelSwitching::EnableCoinShopPanel(FADE fd)
{
    EnablePanel(fd, GAME_STATE::CoinCenter, "randomize_10", coinShopPanel, WHEN_CROSSFADE_ENDS::AsItiS);
}

void PanelSwitching::EnableShipSettingPanel(FADE fd)
{
    EnablePanel(fd, GAME_STATE::ShipSetting, "randomize_10", shipSettingPanel);
}

void PanelSwitching::EnableModeSelector(FADE fd)
{
    EnablePanel(fd, GAME_STATE::ModeSelect, "randomize_10", modeSelectPanel);
}

void PanelSwitching::EnableDialoguePanel(FADE fd, DialogType dialogueType)
{
    Instance->Run(CrossFadePanel(PanelBeneath(dialogueType), dialoguePanel, fd));
}

void PanelSwitching::EnablePanel(FADE fd, GAME_STATE gState, std::string_view seName, Ref<CanvasGroup> panel,
                                 WHEN_CROSSFADE_ENDS wce)
{
    RareCoin::SetCoinUI(RareCoin::CURRENCY::RareCoin);
    if (fd == FADE::toBase) {
        if (gState == GAME_STATE::CoinCenter)
            GameCallbacks::ExecuteWhenExit_GameState_CoinCenter();
        else if (gState == GAME_STATE::Inventory)
            GameCallbacks::ExecuteWhenExit_GameState_Inventory();
        gameState = GAME_STATE::MainMenu;
    } else {
        gameState = gState;
        if (gState == GAME_STATE::Inventory)
            GameCallbacks::ExecuteWhenEnter_GameState_Inventory();
        AudioManager::PlaySE(seName);
    }
    Instance->Run(CrossFadePanel(mainMenuPanel, panel, fd, wce));
    GameController::SelectAndPlayBGM(isBossMap);
}

Routine PanelSwitching::CrossFadePanel(Ref<CanvasGroup> basePanel, Ref<CanvasGroup> targetPanel, FADE fd,
                                       WHEN_CROSSFADE_ENDS wce)
{
    const bool isOpening = fd == FADE::inTarget;
    const bool togglesTarget = wce == WHEN_CROSSFADE_ENDS::ChangeTargetActiveself;
    const Ref<CanvasGroup> appearing = isOpening ? targetPanel : basePanel;
    const Ref<CanvasGroup> vanishing = isOpening ? basePanel : targetPanel;

    // A fade that is stopped part-way, as at a quit, must not leave the panels fading for ever.
    struct Running {
        Running() { isCrossFadingPanels = ++runningCrossFades > 0; }
        ~Running() { isCrossFadingPanels = --runningCrossFades > 0; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running;
    const PanelClaim claim(*basePanel, *targetPanel, !isOpening);
    const auto isMoving = [&claim](const Ref<CanvasGroup>& panel) { return claim.Holds(*panel); };
    SetCanvas(true, gameState);
    if (isOpening) {
        latestOpened = targetPanel;
        inventory->Destroy3D_UI_IfExists();
        if (togglesTarget)
            targetPanel->Owner().SetActive(true);
    } else if (latestOpened == targetPanel) {
        latestOpened = {};
    }

    const float duration = FadeTime();
    for (const double end = Time::Now() + duration; Time::Now() < end;) {
        const float remaining = static_cast<float>(end - Time::Now()) / duration;
        if (isMoving(appearing)) {
            SetTouchable(*appearing, false);
            appearing->SetAlpha(1 - remaining);
        }
        if (isMoving(vanishing)) {
            SetTouchable(*vanishing, false);
            vanishing->SetAlpha(remaining);
        }
        co_await NextFrame();
    }

    if (isMoving(appearing))
        UtilityTool::SetCanvasGroup(*appearing, true);
    if (isMoving(vanishing))
        UtilityTool::SetCanvasGroup(*vanishing, false);
    if (togglesTarget && !isOpening && latestOpened != targetPanel && isMoving(targetPanel))
        targetPanel->Owner().SetActive(false);
    SetCanvas(false, gameState);
    if (!isOpening && gameState == GAME_STATE::MainMenu)
        GameController::ShowRarityStars();
}

void PanelSwitching::SetCanvas(bool isBeforeCrossFade, GAME_STATE newState)
{
    if (DemoBattle::IsPlaying() && battleSubstate != BATTLE_SUBSTATE::Ending) {
        menuCanvas->SetEnabled(false);
        battleCanvas->SetEnabled(true);
        return;
    }
    const bool coversMenu = newState == GAME_STATE::Battle || newState == GAME_STATE::CoinCenter;
    menuCanvas->SetEnabled(isBeforeCrossFade || !coversMenu);
    battleCanvas->SetEnabled(isBeforeCrossFade || newState != GAME_STATE::MainMenu);
}

} // namespace outgrow
