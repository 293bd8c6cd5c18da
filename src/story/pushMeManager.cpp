/*
 * Keeps at most one frame in `frame`: every start goes through End first, and Update ends it once
 * the game state differs from the one noted at the start.
 */
#include "story/pushMeManager.h"

#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(pushMeManager);

namespace {

constexpr float pulseFT = 2;
constexpr int pulseCount = 12;
constexpr int pulsesBeforeAd = 2;
constexpr float startScale = 1.6f;
constexpr float endScale = 0.95f;
constexpr float startAlpha = 0.8f;

float PulseSeconds()
{
    return pulseFT * GameController::FadeTime();
}

} // namespace

void pushMeManager::Update()
{
    if (GameController::gameState != startState)
        End();
}

void pushMeManager::StartNotification(Ref<Object> target)
{
    End();
    // The check follows End, so an empty target just removes the current frame.
    if (!target)
        return;
    startState = GameController::gameState;
    frame = Instantiate(*framePrefab, target.Get());
    frame->SetLocalScale(startScale);
    const Ref<Graphic> image = frame->Require<Image>();
    image->SetAlpha(startAlpha);
    // Twelve pulses of two fade times each. The callback holds its own reference, so it destroys
    // this frame and not a later one.
    Tweens::NewSequence(frame)
        .Then(Tweens::Scale(frame, endScale, PulseSeconds()))
        .With(Tweens::Fade(image, 0, PulseSeconds()))
        .SetLoops(pulseCount)
        .OnRealTime()
        .OnComplete([spent = frame] { Destroy(spent); });
}

void pushMeManager::StartAdNotification(Ref<Object> target)
{
    if (GameController::CanNotifyAd())
        Tweens::After(this, pulsesBeforeAd * PulseSeconds(), [this, target] {
            // startState is noted here, after the pause, not when the reminder was requested.
            StartNotification(target);
        }).OnRealTime();
}

void pushMeManager::End()
{
    Destroy(std::exchange(frame, nullptr));
}

} // namespace outgrow
