#include "player/flight/Steering.h"

#include "game/GameController.h"

namespace outgrow {

namespace {

constexpr float tallestPhoneInches = 4.1f;
/// On a small screen the ship outruns the finger, which would otherwise hide it.
constexpr float phoneMoveMultiplier = 1.25f;
constexpr float tweenMoveDuration = 0.6f;
/// The steepest bank, in degrees.
constexpr float tilt = 30;
constexpr float levellingSeconds = 0.3f;
/// Above 1, so that a slight push of the stick gives fine control.
constexpr float stickCurve = 1.3f;

constexpr float sideMargin = 0.5f;
/// These two grow with the ship.
constexpr float bottomOverhang = 0.5f;
constexpr float topMargin = 0.8f;

} // namespace

Steering::Steering(Object& ship) : ship(ship), fingerMoveMultiplier(IsPhoneDevice() ? phoneMoveMultiplier : 1) {}

bool Steering::IsPhoneDevice()
{
    const Device& device = Device::Current();
    return device.Dpi() > 0 && static_cast<float>(device.ScreenHeight()) / device.Dpi() < tallestPhoneInches;
}

void Steering::FollowFinger()
{
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty() || touches.front().pointer != Input::primaryPointer)
        return;
    const Touch& finger = touches.front();
    if (finger.phase == Touch::Phase::Ended) {
        levelling = Tweens::Rotate(ship, Vec3(0), levellingSeconds);
        return;
    }
    // Not by its phase: a finger that landed during the launch or a stun takes over as soon as it may.
    if (finger.fingerId != uniqueFingerId)
        Press(finger);
    else if (isRegripping)
        startFingerPos += Camera::Main()->ScreenToWorld(finger.position) - currentFingerWrldPos;
    isRegripping = false;
    Hold(finger);
}

void Steering::Press(const Touch& finger)
{
    uniqueFingerId = finger.fingerId;
    playerPos = ship->Position();
    startFingerPos = Camera::Main()->ScreenToWorld(finger.position);
    touchedButNoMoveWait = 0;
}

void Steering::Hold(const Touch& finger)
{
    const Vec3 point = Camera::Main()->ScreenToWorld(finger.position);
    touchedButNoMoveWait = point == currentFingerWrldPos ? touchedButNoMoveWait + Time::RealDelta() : 0;
    currentFingerWrldPos = point;

    const Vec3 offset = (point - startFingerPos) * fingerMoveMultiplier;
    FlyTo(playerPos + offset);
    Bank(offset.x);
}

bool Steering::FollowStick()
{
    const Vec2 stick = Input::Stick();
    const float push = std::max(std::abs(stick.x), std::abs(stick.y));
    const Vec2 step = Normalized(stick) * std::pow(2 * push, stickCurve);
    if (push > 0)
        FlyTo(ship->Position() + Vec3(step.x, 0, step.y));
    Bank(step.x);
    return push > 0;
}

void Steering::KeepInBounds() const
{
    const Vec3 inBounds = ClampedDestination(ship->Position());
    if (inBounds != ship->Position())
        ship->SetPosition(inBounds);
}

void Steering::FlyTo(Vec3 point)
{
    flight.Add(Tweens::Move(ship, ClampedDestination(point), tweenMoveDuration).SetEase(Ease::OutCubic));
}

void Steering::Bank(float sideways)
{
    levelling.Kill();
    ship->SetEulerAngles({0, 0, Clamp(-tilt * sideways, -tilt, tilt)});
}

Vec3 Steering::ClampedDestination(Vec3 point) const
{
    constexpr StageBoundary stage = GameController::stageBoundary;
    // A tall screen shows less than the stage's width.
    const float reach = std::min(stage.right, Camera::Main()->ViewSize().x / 2) - sideMargin;
    const float scale = ship->Root().LocalScale().x;
    return {Clamp(point.x, -reach, reach), 0,
            Clamp(point.z, stage.bottom - bottomOverhang * scale, stage.top - topMargin * scale)};
}

} // namespace outgrow
