/*
 * Slows the battle while there is no input, and brings back normal speed once a touch has lasted
 * long enough. UpdateSlowMotion takes the new state from TestLongTouch and goes on only when it
 * differs from prevLongTouched, so the time scale and the floating buttons are set on a change and
 * not in every frame. InitTouchStatus starts this state afresh, and the player's saved choice
 * decides whether slowing is offered at all.
 */
#include "player/PlayerController.h"

#include "audio/AudioManager.h"
#include "game/BattleResult.h"
#include "game/GameController.h"
#include "player/flight/FloatingButtons.h"
#include "results/DailyPlay.h"

namespace outgrow {

REGISTER_OPERATION(PlayerController, ToggleNoTouchSlow);

namespace {

/// A shorter touch is a tap on a button, and leaves the game slow.
constexpr float longTouchDuration = 0.3f;
constexpr float alreadyLong = longTouchDuration + 1;
/// Any other request for a time scale wins over this one.
constexpr int slowMotionPriority = 0;

} // namespace

bool PlayerController::TestLongTouch()
{
    if (isAnyInput) {
        releaseWait = 0;
        // While idle, the first input counts as long at once, since 1.3 s is already above the
        // limit of 0.3 s. Otherwise real time adds up, as game time may itself be slowed.
        longTouchWait = isIdle ? alreadyLong : longTouchWait + Time::RealDelta();
        return longTouchWait > longTouchDuration;
    }
    longTouchWait = 0;
    releaseWait += Time::RealDelta();
    // The grace after a release carries a long touch on; it must not make one of a tap.
    return isIdle || (hasTouchedLong && releaseWait < releaseDuration);
}

void PlayerController::UpdateSlowMotion()
{
    // TestLongTouch still reads the last frame's hasTouchedLong for its grace after a release, so
    // only its result may replace the field.
    hasTouchedLong = TestLongTouch();
    hasJustChangedTimeScale = hasTouchedLong != prevLongTouched;
    if (!hasJustChangedTimeScale)
        return;
    prevLongTouched = hasTouchedLong;
    ApplySlowMotion();
    SetFloatingUiWithPlayerPos(IsSlow());
}

void PlayerController::ApplySlowMotion()
{
    const bool isOffered = GameController::gameProgress.isNoTouchSlow && !DailyPlay::IsCompetition();
    timeScaleMultiplier = isOffered && !hasTouchedLong && !ShouldKeepCurrentTimeScale() ? SLOW_TIMESCALE : 1;
    GameController::SetTimeScale(GameController::CurrentTimeScale * timeScaleMultiplier, slowMotionPriority);
}

bool PlayerController::ShouldKeepCurrentTimeScale()
{
    return GameController::gameState != GAME_STATE::Battle || !GameController::isPlayerControllable ||
           GameController::isBossInDestruction || GameController::isWarmingUpApp || BattleResult::Instance->IsPlaying();
}

void PlayerController::InitTouchStatus()
{
    hasJustChangedTimeScale = prevLongTouched = hasTouchedLong = false;
    longTouchWait = alreadyLong;
    releaseWait = 0;
    ApplySlowMotion();
    // While this stays set, the next TestLongTouch gives true against a prevLongTouched of false,
    // which counts as a change and brings the multiplier back to 1.
    isIdle = true;
    steering.Regrip();
}

void PlayerController::SetFloatingUiWithPlayerPos(bool isSlow)
{
    if (isSlow)
        floatingUi->FloatBeside(steering.FingerPosition());
    else
        floatingUi->Rest();
}

void PlayerController::ToggleNoTouchSlow()
{
    GameController::gameProgress.isNoTouchSlow = !GameController::gameProgress.isNoTouchSlow;
    GameController::SaveGameProgress();
    PaintNoTouchSlowButton(NoTouchSlowButtonImg);
    AudioManager::PlaySE("randomize_10");
}

void PlayerController::PaintNoTouchSlowButton(Ref<Image> image)
{
    const Color color = GameController::gameProgress.isNoTouchSlow ? Color::yellow : Color::gray;
    // In real time, so that slow motion does not stretch the fade.
    Tweens::Tint(image, color, GameController::FadeTime()).OnRealTime();
}

void PlayerController::OnEnterUniverse()
{
    NoTouchSlowButton->Owner().SetActive(!DailyPlay::IsCompetition());
}

} // namespace outgrow
