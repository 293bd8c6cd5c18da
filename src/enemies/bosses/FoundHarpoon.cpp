/*
 * Present runs the stages in order: a looping show that a tap or a timeout ends, a flight that
 * follows the ship, and a shrink during which the object waits to be destroyed.
 */
#include "enemies/bosses/FoundHarpoon.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "player/PlayerController.h"

namespace outgrow {
namespace {

constexpr Vec3 harpoonPathWaypoints[] = {{-3.6f, 0, 2}, {-3.6f, 0, 6}, {0, 0, 8},
                                         {3.6f, 0, 6},  {3.6f, 0, 2},  {0, 0, 5.5f}};
constexpr float loopFT = 6;
constexpr float lookAhead = 0.2f;
constexpr Vec3 spin{0, 0, 1080};
constexpr float shownScale = 2.4f;
constexpr float stowedScale = 0.2f;
/// Taps count only after the first of these, and for as long as the second.
constexpr float deafFT = 2;
constexpr float tapWaitFT = 16;
constexpr float arrivalDistance = 0.1f;
/// In semitones above half pitch.
constexpr int stowingNote = 12;

} // namespace

Routine FoundHarpoon::Present()
{
    co_await LoopUntilTapped();
    co_await FlyToShip();

    const float fadeTime = GameController::FadeTime();
    Tweens::Scale(Owner(), stowedScale, fadeTime);
    AudioManager::PlaySE_Pitch("bgm_coinin_1", 0, UtilityTool::GetPitchFromCount(stowingNote));
    // The delay equals the shrinking time, so the harpoon vanishes just as it reaches stowedScale.
    Destroy(Owner(), fadeTime);
}

Routine FoundHarpoon::LoopUntilTapped()
{
    const float fadeTime = GameController::FadeTime();
    const float tapWait = tapWaitFT * GameController::UnscaledFadeTime();
    const float seconds = loopFT * fadeTime;
    const Sequence loop =
        Tweens::NewSequence(this)
            .Then(Tweens::Path(Owner(), harpoonPathWaypoints, seconds, {.isLocal = true, .lookAhead = lookAhead})
                      .SetEase(Ease::Linear))
            .With(Tweens::RotateBy(Owner(), spin, seconds))
            .With(Tweens::Scale(Owner(), shownScale, seconds));
    // The loop already runs during this pause, while taps go unread, so a tap left over from the
    // fight does not end the show at once.
    co_await Seconds(deafFT * fadeTime);

    for (float left = tapWait; left > 0; left -= Time::Delta()) {
        if (Input::WasPointerPressed()) {
            AudioManager::PlaySE("randomize_10");
            break;
        }
        co_await NextFrame();
    }
    // Reached by tap or timeout alike. Completing the sequence ends its hold on the position,
    // which FlyToShip moves by hand from here on.
    loop.Complete();
}

Routine FoundHarpoon::FlyToShip()
{
    const auto wayToShip = [this] { return PlayerController::Instance->Owner().Position() - Owner().Position(); };
    for (Vec3 way = wayToShip(); glm::length(way) >= arrivalDistance; way = wayToShip()) {
        // The speed is the distance plus 1: 4 units away it flies at 5 units a second, and half a
        // unit away at 1.5. Without the added 1 it would slow down endlessly as it closed in.
        Owner().Move((way + Normalized(way)) * Time::Delta());
        co_await NextFrame();
    }
    Tweens::Rotate(Owner(), LookRotation(wayToShip() - Owner().Position()), GameController::FadeTime());
    co_await NextFrame();
}

} // namespace outgrow
