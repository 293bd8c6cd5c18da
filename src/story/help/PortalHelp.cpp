/*
 * Removes the note when it is enabled after any portal has been entered; until then it stays until
 * Dispose is called.
 */
#include "story/help/PortalHelp.h"

#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(PortalHelp);
REGISTER_OPERATION(PortalHelp, Dispose);

void PortalHelp::OnEnable()
{
    if (GameController::stats.portalsEntered > 0)
        Destroy(Owner());
}

void PortalHelp::Start()
{
    LanguageManager::ConvertNow({label});
}

void PortalHelp::Dispose()
{
    // Both calls use FadeTime, so the object outlasts its fade.
    UtilityTool::SetCanvasGroup(canvasG, false, true, GameController::FadeTime());
    Destroy(Owner(), GameController::FadeTime());
}

} // namespace outgrow
