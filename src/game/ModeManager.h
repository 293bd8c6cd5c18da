#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Holds the mode chosen on the mode-select panel.
class ModeManager : public Component {
    COMPONENT(ModeManager, Component)

    enum class GAME_MODE { SELECTOR, CAMPAIGN, ARCADE };

    static inline GAME_MODE Mode = GAME_MODE::SELECTOR;

    static void PressCampaign() { StartMode(GAME_MODE::CAMPAIGN); }
    static void PressArcade() { StartMode(GAME_MODE::ARCADE); }

private:
    static void StartMode(GAME_MODE gameMode);
};

} // namespace outgrow
