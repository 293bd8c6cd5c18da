#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Spins objects, each at a set rate or at one drawn from the sector seed.
class SimpleRotater : public Behaviour {
    COMPONENT(SimpleRotater, Behaviour, isUnscaledTime, rotatingBodies)

    struct RotatingBody {
        Ref<Object> rBody;
        bool isRandomized = false;
        /// Spins about one of its three axes.
        bool isRandomAt90DegreeUnit = false;
        bool isRandomStartTime = false;
        /// It starts as if it had been spinning for this many seconds.
        float startTime = 0;
        float magnitudeForRandomize = 0;
        /// Degrees a second.
        Vec3 eulerAngle{};
        FIELDS(rBody, isRandomized, isRandomAt90DegreeUnit, isRandomStartTime, startTime, magnitudeForRandomize,
               eulerAngle)
    };

    bool isUnscaledTime = false;
    std::vector<RotatingBody> rotatingBodies;

    void OnEnable() override;
    void Update() override;
};

} // namespace outgrow
