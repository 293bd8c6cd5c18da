#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Swings a model's parts.
class PartsMover : public Behaviour {
    COMPONENT(PartsMover, Behaviour)

    // TODO(universe): a stand-in, with only what the game flow calls.
};

} // namespace outgrow
