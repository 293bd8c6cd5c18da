#include "story/Tutorial.h"

#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(Tutorial);

bool Tutorial::IsinTutorial()
{
    return GameController::foundMementosNum <= 0;
}

} // namespace outgrow
