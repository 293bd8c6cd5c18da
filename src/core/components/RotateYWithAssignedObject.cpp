/*
 * Copies the base object's full rotation, on all axes, and its position every frame.
 */
#include "core/components/RotateYWithAssignedObject.h"

namespace outgrow {

REGISTER_COMPONENT(RotateYWithAssignedObject);

void RotateYWithAssignedObject::Update()
{
    Owner().SetRotation(baseObject->Rotation());
    Owner().SetPosition(baseObject->Position());
}

} // namespace outgrow
