#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Turns a galaxy slowly about its own up axis.
class Galaxy_Rotation_01 : public Behaviour {
    COMPONENT(Galaxy_Rotation_01, Behaviour)

    void Update() override { Owner().Rotate({0, degreesPerSecond * Time::Delta(), 0}); }

private:
    static constexpr float degreesPerSecond = -2;
};

} // namespace outgrow
