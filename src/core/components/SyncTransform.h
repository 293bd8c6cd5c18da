#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Gives its object the place, rotation and local scale of another: the player's ship, unless one is set.
class SyncTransform : public Behaviour {
    COMPONENT(SyncTransform, Behaviour, target)

    void Start() override;
    void Update() override;

private:
    Ref<Object> target;
};

} // namespace outgrow
