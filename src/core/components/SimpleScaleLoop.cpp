/*
 * Runs a timer from duration down to minus duration: the positive half shrinks the object, the
 * negative half leaves it at rest. Awake must record the original scale and settle the duration
 * before OnEnable uses them.
 */
#include "core/components/SimpleScaleLoop.h"

#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(SimpleScaleLoop);

void SimpleScaleLoop::Awake()
{
    initScaleMag = Owner().LocalScale().x;
    if (duration <= 0)
        duration = 0.5f * GameController::FadeTime();
}

void SimpleScaleLoop::OnEnable()
{
    Owner().SetLocalScale(startScaleMag * initScaleMag);
    waitLeft = duration;
}

void SimpleScaleLoop::Update()
{
    waitLeft -= Time::Delta();
    if (waitLeft < -duration)
        waitLeft = duration;
    // With the default magnitudes, half the duration left gives 1.5 times the original size.
    if (waitLeft > 0)
        Owner().SetLocalScale(Lerp(endScaleMag, startScaleMag, waitLeft / duration) * initScaleMag);
}

} // namespace outgrow
