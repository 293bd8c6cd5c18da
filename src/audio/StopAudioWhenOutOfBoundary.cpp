/*
 * Adjusts a neighbouring source every frame according to the game state and the object's position,
 * working from the volume found at Awake so that the faint level does not compound.
 */
#include "audio/StopAudioWhenOutOfBoundary.h"

#include "core/UtilityTool.h"
#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(StopAudioWhenOutOfBoundary);

namespace {

constexpr float stageMargin = 2;
constexpr float faintShare = 0.2f;

} // namespace

void StopAudioWhenOutOfBoundary::Awake()
{
    myAudioSrc = Owner().Require<AudioSource>();
    volume = myAudioSrc->volume;
}

void StopAudioWhenOutOfBoundary::Update()
{
    if (GameController::gameState != GameController::GAME_STATE::Battle) {
        myAudioSrc->volume = faintShare * volume;
        return;
    }
    const bool isOnStage = UtilityTool::IsInBoundary(Owner().Position(), stageMargin);
    myAudioSrc->volume = isOnStage ? volume : faintShare * volume;
    // Clearing the loop flag lets the current pass finish instead of cutting it.
    myAudioSrc->loop = isOnStage;
    // A pass may have ended while the object was off the stage, so the sound is started again on
    // its return.
    if (isOnStage && !myAudioSrc->IsPlaying())
        myAudioSrc->Play();
}

void StopAudioWhenOutOfBoundary::OnDisable()
{
    myAudioSrc->loop = false;
}

} // namespace outgrow
