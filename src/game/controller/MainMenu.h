#pragma once

#include "game/controller/ControllerState.h"

namespace outgrow {

/// The controller's home screen between battles: its labels and buttons, and the sequences that take it over.
class MainMenu : public ControllerState {
public:
    FIELDS(mainMenuFrame, universeNumberLabel)

    static bool CanControlMainMenu();
    static bool CanStartBattle() { return CanControlMainMenu() && !IsUniverseCleared(); }
    /// No more battles can be fought here: the universe is cleared, or the daily run has been entered.
    static bool IsUniverseOver();
    static Color ButtonColor(POW_TYPE powType);

    static void DrawMainMenuPanel(bool isVisible, bool isOnAwake);
    /// Keeps the menu deaf to touches until `shouldDisableMainMenu` is cleared or the game leaves the menu.
    static void SetMainMenuDisabled();
    static void UpdateDisplayingCoinNum();
    static void ApplyLanguage();
    static void TwitterButton();

    static void ShowRarityStars();

protected:
    static void InitializeMainMenu();
    static void UpdateMainMenu();
    static Routine ShowGameInstructionFromMainMenu();
    static Routine ShowGoalRewardMemento();

private:
    static void UpdateMainMenuText();
    static void UpdatePowerUpRow(POW_TYPE type);
    static void UpdatePortalButton();
    static Routine DisableMainMenu();
    static Routine DisableMainMenu_Auto();

    static inline Ref<Image> mainMenuFrame;
    static inline Ref<Label> universeNumberLabel;

    static inline PerPowerUp<std::string> powNames;
};

} // namespace outgrow
