#pragma once

#include "player/flight/Pursuit.h"

namespace outgrow {

/// Moves and banks the ship, by a finger's drag or by the gamepad's stick, and keeps it within the picture.
class Steering {
public:
    Steering() = default;
    explicit Steering(Object& ship);

    static bool IsPhoneDevice();

    /// The ship moves as the finger does, from wherever each was when the touch began.
    void FollowFinger();
    /// A finger that is still down steers on from where it is now: its moves while the battle stood still must not
    /// carry the ship off when it goes on, while the ship still finishes the move that the finger had asked for.
    void Regrip() { isRegripping = true; }
    /// False while the stick is at rest.
    bool FollowStick();
    /// Brings back a ship that a shove, or its own growth, has carried out of bounds.
    void KeepInBounds() const;

    /// The finger has lain still for a while.
    bool HasGluedToOnePoint() const { return touchedButNoMoveWait >= touchedButNoMoveDuration; }
    /// Where in the world the finger is, or last was.
    Vec3 FingerPosition() const { return currentFingerWrldPos; }

private:
    static constexpr float touchedButNoMoveDuration = 1;

    void Press(const Touch& finger);
    void Hold(const Touch& finger);
    void FlyTo(Vec3 point);
    void Bank(float sideways);
    Vec3 ClampedDestination(Vec3 point) const;

    Ref<Object> ship;
    Pursuit flight;
    Tween levelling;
    float fingerMoveMultiplier = 1;
    int uniqueFingerId = -1;
    /// Where the ship and the finger were when the touch began.
    Vec3 playerPos{};
    Vec3 startFingerPos{};
    Vec3 currentFingerWrldPos{};
    float touchedButNoMoveWait = 0;
    bool isRegripping = false;
};

} // namespace outgrow
