#pragma once

#include "game/controller/ControllerState.h"
#include "story/DialogType.h"

namespace outgrow {

/// Opens and closes the full-screen panels, each by one cross-fade with the panel beneath it.
class PanelSwitching : public ControllerState {
public:
    static void EnableInventoryPanel(FADE fd);
    static void EnableSettingMenuPanel(FADE fd);
    static void EnableGenerateUniverseMenuPanel(FADE fd);
    static void EnableCoinShopPanel(FADE fd);
    static void EnableShipSettingPanel(FADE fd);
    static void EnableModeSelector(FADE fd);
    /// The kind of dialog decides which panel lies beneath it.
    static void EnableDialoguePanel(FADE fd, DialogType dialogueType);

    /// The game state changes at once; the fade takes one fade time.
    static void EnablePanel(FADE fd, GAME_STATE gState, std::string_view seName, Ref<CanvasGroup> panel,
                            WHEN_CROSSFADE_ENDS wce = WHEN_CROSSFADE_ENDS::ChangeTargetActiveself);
    static Routine CrossFadePanel(Ref<CanvasGroup> basePanel, Ref<CanvasGroup> targetPanel, FADE fd,
                                  WHEN_CROSSFADE_ENDS wce = WHEN_CROSSFADE_ENDS::ChangeTargetActiveself);

private:
    static void SetCanvas(bool isBeforeCrossFade, GAME_STATE newState);

    static inline int runningCrossFades = 0;
    /// Fades overlap: a panel that was opened again while it faded out, as the dialog is, must stay active.
    static inline Ref<CanvasGroup> latestOpened;
};

} // namespace outgrow
