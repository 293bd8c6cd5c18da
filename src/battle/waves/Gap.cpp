/*
 * Combines the difficulty walls that the current zone has reached into static values. Update
 * notices a change of zone, and RefreshGapValue then works everything out anew from the list that
 * Awake prepared.
 */
#include "battle/waves/Gap.h"

#include "game/GameController.h"

namespace outgrow {
namespace {

constexpr float shiftHuePerGap = 0.25f;

} // namespace

REGISTER_COMPONENT(Gap);

void Gap::Awake()
{
    Instance = this;
    for (GapDesc& wall : gapDescs) {
        if (wall.gapName == GAP_NAME::TimeGapAtMaxMsec)
            wall.gapWall_MsecIndex = Balance::MAX_METASECTOR_INDEX;
    }
}

void Gap::Update()
{
    const int zone = GameController::gameState == GAME_STATE::Battle ? GameController::CurrentZoneIndex() : -1;
    // Leaving a battle stores -1, so the next battle refreshes the values even in the same zone.
    if (std::exchange(currentMetasectorIndex, zone) != zone && zone >= 0)
        RefreshGapValue(zone);
}

void Gap::RefreshGapValue(int zone)
{
    // The results are running products and sums, so they start afresh, or earlier zones would
    // count twice.
    enHpMultiplier = 1;
    timeFlowMultiplier = 1;
    gapHue = 0;
    isGapSaturation = false;
    for (const GapDesc& wall : Instance->gapDescs) {
        if (wall.gapWall_MsecIndex > zone)
            continue;
        if (wall.connectedStat == CONNECTED_STAT::Time) {
            timeFlowMultiplier *= static_cast<float>(wall.value);
        } else if (wall.connectedStat == CONNECTED_STAT::EnHp) {
            enHpMultiplier *= wall.value;
            gapHue += shiftHuePerGap;
            // Two health walls behind the ship give a hue shift of 0.5 and turn the flag off
            // again.
            isGapSaturation = !isGapSaturation;
        }
    }
}

} // namespace outgrow
