#include "story/help/PointingHand.h"

namespace outgrow {

REGISTER_COMPONENT(PointingHand);

namespace {

constexpr float pressSeconds = 0.3f;
constexpr float liftSeconds = 0.6f;
const Vec3 lift{8, -12, 0};
/// In the world. A control at the very middle is not mirrored by a rounding error.
constexpr float mirrorBeyondX = 0.5f;

} // namespace

void PointingHand::Awake()
{
    const Vec3 pressed = glove->LocalPosition();
    glove->SetLocalPosition(pressed + lift);
    ripple->Owner().SetLocalScale(0);
    Tweens::NewSequence(this)
        .Then(Tweens::MoveLocal(glove, pressed, pressSeconds).SetEase(Ease::InQuad))
        .Then(Tweens::MoveLocal(glove, pressed + lift, liftSeconds).SetEase(Ease::InOutSine))
        .With(Tweens::Scale(ripple->Owner(), 1, liftSeconds))
        .With(Tweens::Fade(ripple, 0, liftSeconds).SetEase(Ease::InQuad))
        .SetLoops(Tween::forever)
        .OnRealTime();
}

void PointingHand::LateUpdate()
{
    arm->SetLocalScale({Owner().Position().x > mirrorBeyondX ? -1 : 1, 1, 1});
}

} // namespace outgrow
