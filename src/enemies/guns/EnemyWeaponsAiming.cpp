/*
 * Turns the gun in the way that `gunDirection` names. Aiming at a point goes through
 * `RotateToTargetWorldPos`, which works in world space and then applies the yaw limits against the
 * parent. The sweeps are worked out from the clock and not added up frame by frame, so a gun that
 * has stopped aiming for a while jumps to where a steady turn would have brought it.
 */
#include "enemies/guns/EnemyWeapons.h"
#include "game/GameController.h"
#include "player/PlayerController.h"

namespace outgrow {
namespace {

constexpr Vec3 farDownTheScreen{0, 0, -10000};
constexpr float leastSquaredRange = 0.001f;

} // namespace

void EnemyWeapons::Aim()
{
    switch (gunDirection) {
    case GUN_DIRECTION::ScreenDownward: RotateToTargetWorldPos(farDownTheScreen); break;
    case GUN_DIRECTION::FixedOnBody: Owner().SetLocalRotation(initLocalRotation); break;
    case GUN_DIRECTION::Target: Move_Target(); break;
    case GUN_DIRECTION::PredictedTarget:
        // Carries the ship's recent movement on by the same amount again: from x 2 to x 3 means
        // aiming at x 4.
        RotateToTargetWorldPos(2.0f * targetT->Position() - PlayerController::playerPos10FrameBefore);
        break;
    case GUN_DIRECTION::Rotate_World:
        // Reduced to one turn before it becomes a float, which would lose fine steps in a large
        // angle.
        Owner().SetRotation(AngleAxis(static_cast<float>(std::fmod(DegreesSinceLaunch(), 360)), Axis::up) *
                            initLocalRotation);
        break;
    case GUN_DIRECTION::YoyoRotating:
        Owner().SetLocalRotation(AngleAxis(SweepYaw(), Axis::up) * initLocalRotation);
        break;
    case GUN_DIRECTION::AtRandom: SetLocalYaw(Random::Float(rotateAngleLimit.x, rotateAngleLimit.y)); break;
    case GUN_DIRECTION::None: break;
    }
}

void EnemyWeapons::Move_Target()
{
    RotateToTargetWorldPos(targetT->Position());
}

void EnemyWeapons::RotateToTargetWorldPos(Vec3 point)
{
    // Shots leave at the height of the stage however high the gun is mounted, so it must not aim down at them.
    Vec3 way = point - Owner().Position();
    way.y = 0;
    // Almost on top of the gun, the target gives no usable direction, and the gun keeps its
    // rotation.
    if (glm::dot(way, way) < leastSquaredRange)
        return;

    Quat rotation = LookRotation(way);
    if (isRotateSpeedLimited) {
        const float maxDegrees = anglePerFT * GameController::FadeTime() * Time::Delta();
        rotation = RotateTowards(LookRotation(Owner().Forward()), rotation, maxDegrees);
    }
    Owner().SetRotation(rotation);
    if (isLimitedLocalRotationAngle)
        SetLocalYaw(Owner().LocalEulerAngles().y);
}

/// Keeps to the limits.
void EnemyWeapons::SetLocalYaw(float degrees)
{
    Vec3 angles = Owner().LocalEulerAngles();
    // Angles may be read back as 0 to 360: 350 has to become -10 first, or limits of -60 and 60
    // would turn it into 60.
    angles.y = Clamp(degrees > 180 ? degrees - 360 : degrees, rotateAngleLimit.x, rotateAngleLimit.y);
    Owner().SetLocalEulerAngles(angles);
}

float EnemyWeapons::SweepYaw() const
{
    const float least = rotateAngleLimit.x;
    const float greatest = rotateAngleLimit.y;
    const bool isClockwise = anglePerFT > 0;
    const float range = !isLimitedLocalRotationAngle ? 360 : isClockwise ? greatest - least : least - greatest;
    // The phase covers a sweep there and back. With limits of -60 and 60 and a positive rate, the
    // range is 120: phase 0 gives -60, 120 gives 60, 180 gives 0, and at 240 it starts over. Equal
    // limits make the range 0, which must not reach `fmod`.
    const float phase = range == 0 ? 0 : static_cast<float>(std::fmod(DegreesSinceLaunch(), 2 * range));
    const float fromEnd = std::abs(phase - range);
    return isClockwise ? greatest - fromEnd : least + fromEnd;
}

double EnemyWeapons::DegreesSinceLaunch() const
{
    return anglePerFT * GameController::FadeTime() * Time::Now();
}

} // namespace outgrow
