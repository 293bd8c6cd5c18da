/*
 * Turns each part about one axis by a sine of the time since Start, measured from the rotation it
 * had in Awake.
 */
#include "universe/PartsMover.h"

#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(PartsMover);

namespace {

constexpr float largestStillScale = 0.2f;
/// A resting swing aims this far past its ends, and is cut off there.
constexpr float restingOvershoot = 1.6f;

// Left parts get the negated axis of their right partners, so equal amplitudes move them as mirror
// images.
Vec3 AxisOf(PartsMover::PART_TYPE type)
{
    using enum PartsMover::PART_TYPE;
    switch (type) {
    case Z_RightWing:
    case BodyAxisZYoyo: return Axis::forward;
    case Z_LeftWing: return -Axis::forward;
    case Y_RightHand: return Axis::up;
    case Y_LeftHand: return -Axis::up;
    case X_Head: return Axis::right;
    case None: break;
    }
    return {};
}

} // namespace

void PartsMover::Awake()
{
    for (PartOfBody& part : parts)
        part.initLocalRotation = part.partGmObj->LocalRotation();
}

void PartsMover::Update()
{
    if (!isIgnoringLOD && Owner().WorldScale().x <= largestStillScale)
        return;
    for (const PartOfBody& part : parts) {
        // Built from the stored rotation and not the current one, so that errors do not add up.
        if (part.partName != PART_TYPE::None)
            part.partGmObj->SetLocalRotation(part.initLocalRotation *
                                             Euler(AxisOf(part.partName) * part.amplitudeAngle * Swing(part)));
    }
}

float PartsMover::Swing(const PartOfBody& part) const
{
    const auto elapsed = static_cast<float>(Time::Now() - startTime);
    const float cycle = part.cycleDurationFT * GameController::FadeTime();
    // With a cycle of 1 the resting swing stays at its end while the sine is above 1 / 1.6 =
    // 0.625.
    return isRestPeriodically ? Clamp(std::sin(elapsed) / cycle * restingOvershoot, -1, 1) : std::sin(elapsed / cycle);
}

} // namespace outgrow
