#pragma once

#include "universe/SectorRing.h"

namespace outgrow {

/// Shifts the sectors sideways as the ship nears an edge.
class BgHorizontalScroll : public Behaviour {
    COMPONENT(BgHorizontalScroll, Behaviour)

    static inline Ref<BgHorizontalScroll> Instance;
    void Awake() override { Instance = this; }

    // TODO(universe): a stand-in, with only what the game flow calls.
    static constexpr float horizontalScreenScrollMargin = 2;
    void MoveSectorsAlongWithPlayer(std::span<const SectorRing::Sector> /*sectors*/) {}
    void OnBattleStart() {}
};

} // namespace outgrow
