/*
 * Settles the target once in Start, then copies its transform every frame. Position and rotation
 * are world values, but scale is local, so the parents' scales are not carried over.
 */
#include "core/components/SyncTransform.h"

#include "player/PlayerController.h"

namespace outgrow {

REGISTER_COMPONENT(SyncTransform);

void SyncTransform::Start()
{
    if (!target)
        target = PlayerController::Instance->Owner();
}

void SyncTransform::Update()
{
    Owner().SetPosition(target->Position());
    Owner().SetRotation(target->Rotation());
    Owner().SetLocalScale(target->LocalScale());
}

} // namespace outgrow
