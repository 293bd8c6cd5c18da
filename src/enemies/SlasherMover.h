#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Opens and closes pairs of blades as the ship moves up and down the stage.
class SlasherMover : public Behaviour {
    COMPONENT(SlasherMover, Behaviour, slashers, rotateY_AngleRange)

    void Start() override;
    void Update() override;

private:
    std::vector<Ref<Object>> slashers;
    /// The least and the greatest swing, in degrees.
    Vec2 rotateY_AngleRange{-30, 30};
    std::vector<Quat> initLocalRotations;
    float zSum = 0;
};

} // namespace outgrow
