#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The portal screen, where new universes are made.
class GenerateUniverse : public Behaviour {
    COMPONENT(GenerateUniverse, Behaviour)

    // TODO(universe): a stand-in, with only what the game flow calls.
    void AddLatestMementoSeedToCarryingData() {}
    void ConfirmToLeaveUniverse(bool /*isYes*/) {}
};

} // namespace outgrow
