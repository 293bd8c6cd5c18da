#include "playtest/Playtest.h"

#include "game/GameController.h"
#include "playtest/autopilot/Autopilot.h"
#include "universe/GenerateUniverse.h"

namespace playtest {

void Playtest::UniverseStep(Line& line)
{
    using namespace outgrow;
    constexpr int patience = 60 * 60;
    const auto runUntil = [this](auto condition, std::string_view what) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame == patience)
                Fail("waited in vain for {}", what);
            RunFrame();
        }
    };
    const int number = line.Integer();
    runUntil([] { return !GameController::isWarmingUpApp && GameController::CanControlMainMenu(); }, "the main menu");
    GameController::EnableGenerateUniverseMenuPanel(FADE::inTarget);
    runUntil([] { return !GameController::isCrossFadingPanels; }, "the portal screen");
    GameController::generateUniv->GenerateNewUniverse(number);
    runUntil([] { return !GameController::generateUniv->isGeneratingNewUniverse; }, "the new universe");
}

void Playtest::AutopilotStep(Line& line)
{
    const std::string state = line.Word();
    if (state == "off")
        autopilot = nullptr;
    else if (state == "on" || state == "miser")
        autopilot = [pilot = std::make_shared<Autopilot>(logbook, state == "on")] { pilot->Update(); };
    else
        Fail("the autopilot is on, off or a miser");
}

} // namespace playtest
