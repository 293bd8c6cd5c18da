#pragma once

#include "core/Engine.h"

namespace outgrow {

/// A meteor of a backdrop: it sets off along its nose, falls, and bursts just below the screen.
class BgMeteor : public Behaviour {
    COMPONENT(BgMeteor, Behaviour, speed, gravity)

    void Start() override { myVelocity = Owner().Forward() * speed; }
    void Update() override;

private:
    void Explode();

    float speed = 6;
    float gravity = 0.98f;
    Vec3 myVelocity{};
    bool isExploding = false;
};

} // namespace outgrow
