/*
 * Records the mode picked on the mode-select panel, then closes that panel and plays a jingle,
 * alike for both buttons.
 */
#include "game/ModeManager.h"

#include "audio/AudioManager.h"
#include "game/Panels.h"

namespace outgrow {

REGISTER_COMPONENT(ModeManager);
REGISTER_OPERATION(ModeManager, PressCampaign);
REGISTER_OPERATION(ModeManager, PressArcade);

void ModeManager::StartMode(GAME_MODE gameMode)
{
    Mode = gameMode;
    Panels::EnableModeSelectorPanel(false);
    AudioManager::PlaySE("jingle_1up");
}

} // namespace outgrow
