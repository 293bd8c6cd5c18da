#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Drifts a piece of a backdrop, such as a cloud, from a random place across the stage, and then again from its own.
class BgObjMover : public Behaviour {
    COMPONENT(BgObjMover, Behaviour, initLocalVelocity, localVelocity, isWrap, isRandomSizeAndSpeed, wrapMargin)

    void Start() override;
    void Update() override;

private:
    /// What the velocity is drawn around, where size and speed are random.
    Vec3 initLocalVelocity{1, 0, 0};
    Vec3 localVelocity{};
    bool isWrap = true;
    bool isRandomSizeAndSpeed = true;
    /// How far beyond the stage it goes.
    float wrapMargin = 3;

    Vec3 initLocalPos{};
    float initWorldX = 0;
};

} // namespace outgrow
