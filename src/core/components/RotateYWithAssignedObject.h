#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Keeps its object at another's place and rotation.
class RotateYWithAssignedObject : public Behaviour {
    COMPONENT(RotateYWithAssignedObject, Behaviour, baseObject)

    void Update() override;

private:
    Ref<Object> baseObject;
};

} // namespace outgrow
