#pragma once

#include "core/BaseBehaviour.h"

namespace outgrow {

/// Keeps its object at the ship's drawn scale. The ship, its clones and its shots all hang from one such object.
class PlayerScaler : public BaseBehaviour {
    COMPONENT(PlayerScaler, BaseBehaviour)

    void Update() override;
};

} // namespace outgrow
