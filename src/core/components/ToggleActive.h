#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Lets a button show and hide an object.
class ToggleActive : public Behaviour {
    COMPONENT(ToggleActive, Behaviour, target)

    void Toggle() { target->SetActive(!target->IsActiveSelf()); }

private:
    Ref<Object> target;
};

} // namespace outgrow
