#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The common base of the controller, the ship, the enemies and the other core behaviours.
class BaseBehaviour : public Behaviour {
    COMPONENT(BaseBehaviour, Behaviour)
};

} // namespace outgrow
