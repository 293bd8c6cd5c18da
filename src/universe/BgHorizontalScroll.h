#pragma once

#include "universe/SectorRing.h"

namespace outgrow {

/// Shifts the sectors sideways as the ship nears an edge, so that the world seems wider than the screen. The scenery
/// follows half as far, which gives it depth.
class BgHorizontalScroll : public Behaviour {
    COMPONENT(BgHorizontalScroll, Behaviour)

    /// How far the world shifts.
    static constexpr float horizontalScreenScrollMargin = 2;
    static inline Ref<BgHorizontalScroll> Instance;

    void Awake() override { Instance = this; }
    void OnBattleStart() { isFullyShifted = false; }
    void MoveSectorsAlongWithPlayer(std::span<const SectorRing::Sector> sectors);

private:
    float TargetPosX() const;

    /// The world then stays where it is until the ship crosses the middle of the screen.
    bool isFullyShifted = false;
};

} // namespace outgrow
