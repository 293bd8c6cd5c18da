/*
 * Shows the next string on every sixtieth frame in the inventory state, wrapping at the end of the
 * list.
 */
#include "core/components/SimpleTextChanger.h"

#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(SimpleTextChanger);

void SimpleTextChanger::Update()
{
    // An empty list must return here, as the modulo below would divide by zero.
    if (GameController::gameState != GameController::GAME_STATE::Inventory ||
        Time::FrameCount() % framesPerSymbol != 0 || changingString.empty())
        return;
    counter = (counter + 1) % changingString.size();
    target->SetText(changingString[counter]);
}

} // namespace outgrow
