/*
 * Carries out the playtest steps that open a universe by number and switch the autopilot. The
 * first walks the game from the main menu through the portal screen, running frames until each
 * stage is ready for the next call.
 */
#include "playtest/Playtest.h"

#include "game/GameController.h"
#include "playtest/autopilot/Autopilot.h"
#include "universe/GenerateUniverse.h"

namespace playtest {

void Playtest::UniverseStep(Line& line)
{
    using namespace outgrow;
    // Counted in frames, and afresh for each wait. The condition is tested before a frame is run,
    // so one already met costs none.
    constexpr int patience = 60 * 60;
    const auto runUntil = [this](auto condition, std::string_view what) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame == patience)
                Fail("waited in vain for {}", what);
            RunFrame();
        }
    };
    const std::string word = line.Word();
    const std::optional<long double> wanted = NumberIn(word);
    if (!wanted || *wanted != std::trunc(*wanted))
        Fail("\"{}\" is not a whole number", word);
    // The range is checked before the cast, because converting a number too large for an int is
    // undefined. Infinity passes the test for whole numbers and is stopped here.
    if (*wanted < 0 || *wanted > Balance::MAX_EVENT_UNIV_ID)
        Fail("there is no universe {}: they are numbered from 0 to {}, the portal's up to {} and then the daily runs'",
             word, Balance::MAX_EVENT_UNIV_ID, Balance::MAX_UNIVERSE_ID);
    const auto number = static_cast<int>(*wanted);
    runUntil([] { return !GameController::isWarmingUpApp && GameController::CanControlMainMenu(); }, "the main menu");
    GameController::EnableGenerateUniverseMenuPanel(FADE::inTarget);
    runUntil([] { return !GameController::isCrossFadingPanels; }, "the portal screen");
    GameController::generateUniv->GenerateNewUniverse(number);
    runUntil([] { return !GameController::generateUniv->isGeneratingNewUniverse; }, "the new universe");
}

void Playtest::AutopilotStep(Line& line)
{
    const std::string state = line.Word();
    // The closure holds the pilot, so each "on" or "miser" starts with a new one.
    if (state == "off")
        autopilot = nullptr;
    else if (state == "on" || state == "miser")
        autopilot = [pilot = std::make_shared<Autopilot>(logbook, state == "on")] { pilot->Update(); };
    else
        Fail("the autopilot is on, off or a miser");
}

} // namespace playtest
