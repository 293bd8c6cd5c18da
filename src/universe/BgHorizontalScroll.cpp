/*
 * Picks a sideways target from the ship's position and moves each sector and its scenery towards
 * it a little per frame. Nothing moves while the player is in penalty.
 */
#include "universe/BgHorizontalScroll.h"

#include "player/PlayerController.h"

namespace outgrow {
namespace {

/// The ship shifts the world from this near an edge.
constexpr float edgeBand = 0.6f;
constexpr float shiftSpeed = 2.4f;
constexpr float sceneryShare = 0.5f;

void Shift(Ref<Object> object, float targetX, float share)
{
    if (!object)
        return;
    const Vec3 target = SectorRing::pivotPosition + Axis::right * (targetX * share);
    // Distance and speed shrink by the same share, so sector and scenery arrive together: 2 at 2.4
    // a second, or 1 at 1.2.
    object->SetPosition(MoveTowards(object->Position(), target, shiftSpeed * share * Time::Delta()));
}

} // namespace

REGISTER_COMPONENT(BgHorizontalScroll);

void BgHorizontalScroll::MoveSectorsAlongWithPlayer(std::span<const SectorRing::Sector> sectors)
{
    if (PlayerController::Instance->IsInPenalty())
        return;
    const float targetX = TargetPosX();
    for (const SectorRing::Sector& sector : sectors) {
        Shift(sector.pivot, targetX, 1);
        Shift(sector.metasectorBgObj, targetX, sceneryShare);
    }
    const auto first = std::ranges::find_if(sectors, [](const auto& sector) { return bool(sector.pivot); });
    isFullyShifted = targetX != 0 && first != sectors.end() && first->pivot->Position().x == targetX;
}

float BgHorizontalScroll::TargetPosX() const
{
    // Once shifted, the threshold is 0 and the target holds until the ship changes sides. The flag
    // then clears, the edge band applies again, and the world returns to the middle.
    const float threshold = isFullyShifted ? 0 : BattleState::stageBoundary.right - edgeBand;
    const float shipX = PlayerController::Instance->Owner().Position().x;
    return std::abs(shipX) > threshold ? -Sign(shipX) * horizontalScreenScrollMargin : 0;
}

} // namespace outgrow
