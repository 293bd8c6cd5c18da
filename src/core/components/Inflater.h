#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Swells its object with every physics step.
class Inflater : public Behaviour {
    COMPONENT(Inflater, Behaviour)

    void FixedUpdate() override { Owner().SetLocalScale(Owner().LocalScale() * growthPerStep); }

private:
    static constexpr float growthPerStep = 1.05f;
};

} // namespace outgrow
