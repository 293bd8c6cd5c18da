/*
 * Controls a cut-out puppet for the cut-scenes: enabling it parks it far away and transparent, a
 * short routine then moves it to its stand, and FadeMesh brings it in or out. Position and alpha
 * are reset at each enabling, so nothing remains from an earlier use.
 */
#include "story/cuts/Anim2D.h"

#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(Anim2D);

namespace {

/// It waits out of sight while the puppet settles into its clip.
constexpr int settlingFrames = 5;
const Vec3 outOfSight{10000};

} // namespace

void Anim2D::OnEnable()
{
    Owner().SetPosition(outOfSight);
    SetAlpha(0);
    puppet->CrossFade("Idle_" + serialNumber);
    Run(TakeStand());
}

Routine Anim2D::TakeStand()
{
    co_await Frames(settlingFrames);
    Owner().SetPosition(GameController::IsGoalMetasector() ? rescueStandPos : kidNapStandPos);
}

void Anim2D::FadeMesh(bool isFadingIn, float seconds)
{
    const float from = isFadingIn ? 0 : 1;
    // Stops a running fade first, as two would write the alpha in turn and an old fade-out could
    // still switch the object off.
    fading.Kill();
    fading =
        Tweens::Value(this, from, 1 - from, seconds, [this](float alpha) { SetAlpha(alpha); }).SetEase(Ease::Linear);
    if (!isFadingIn)
        fading.OnComplete([this] { Owner().SetActive(false); });
}

void Anim2D::SetAlpha(float alpha) const
{
    Owner().ForEachInChildren<SpriteRenderer>([=](SpriteRenderer& part) { part.color.a = alpha; });
}

} // namespace outgrow
