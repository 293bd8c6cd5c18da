/*
 * Puts its object back at its starting point whenever the game state changes, and in the coin
 * centre moves it to a random spot on entry and then once every 1800 frames.
 */
#include "enemies/DummyMover.h"

#include "core/UtilityTool.h"
#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(DummyMover);

namespace {

constexpr int jumpCycleFrames = 1800;
constexpr float screenInset = 4;

} // namespace

void DummyMover::Update()
{
    const GAME_STATE state = GameController::gameState;
    const bool isNewState = std::exchange(prevState, state) != state;
    if (isNewState)
        Owner().SetPosition(initPos);
    if (state == GAME_STATE::CoinCenter && (isNewState || Time::FrameCount() % jumpCycleFrames == jumpCycleFrames - 1))
        Owner().SetPosition(UtilityTool::GetRandomWorldPosInScreen(-screenInset) + adjustVec);
}

} // namespace outgrow
