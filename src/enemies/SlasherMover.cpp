/*
 * Swings blades about their up axis by how far the ship has lately moved along z, with neighbours
 * in the list turning opposite ways.
 */
#include "enemies/SlasherMover.h"

#include "player/PlayerController.h"

namespace outgrow {

REGISTER_COMPONENT(SlasherMover);

namespace {

/// Degrees a second, for each unit that the ship has lately moved.
constexpr float swingRate = 120;

} // namespace

void SlasherMover::Start()
{
    // Update turns each blade from this pose, found by the same index, so the swing doesn't pile
    // up.
    for (const Ref<Object>& blade : slashers)
        initLocalRotations.push_back(blade->LocalRotation());
}

void SlasherMover::Update()
{
    const float step = (PlayerController::Instance->Owner().Position().z - PlayerController::playerPos10FrameBefore.z) *
                       Time::Delta() * swingRate;
    for (size_t i = 0; i < slashers.size(); ++i) {
        zSum = Clamp(zSum + step, rotateY_AngleRange.x, rotateY_AngleRange.y);
        slashers[i]->SetLocalRotation(initLocalRotations[i] * AngleAxis(i % 2 == 0 ? zSum : -zSum, Axis::up));
    }
}

} // namespace outgrow
