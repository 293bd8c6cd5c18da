#pragma once

#include "economy/Perks.h"
#include "economy/Rarity.h"
#include "game/GameStates.h"

namespace outgrow {

/// The memento screen.
class Inventory : public Behaviour {
    COMPONENT(Inventory, Behaviour)

    // TODO(economy): a stand-in, with only what the game flow calls.
    using RARITY = Rarity;
    using PERK_TYPE = PerkType;

    std::vector<Ref<Object>> rarityStars;

    static float CalculatePerkValue(PerkType pt, int /*value*/) { return pt == PerkType::MltplyBossDuration ? 1 : 0; }
    static std::vector<PerkData> PRNG_GetPerksInSeed(int /*seed*/, int /*goalMtscIndex*/) { return {}; }
    void Generate3D_UI() {}
    void Destroy3D_UI_IfExists() {}
    void SetRarityStarsInOrder(Rarity /*rarity*/, GAME_STATE /*state*/) {}
    void SetLatestMemento() {}
    void PressTotalPerksButton() {}
    void OnEnterGameState_Inventory() {}
    void OnExitGameState_Inventory() {}
};

} // namespace outgrow
