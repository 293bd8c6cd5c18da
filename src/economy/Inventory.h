#pragma once

#include "economy/MementoModel.h"
#include "economy/PerkModel.h"
#include "game/GameStates.h"

namespace outgrow {

/// The memento screen.
class Inventory : public Behaviour, public MementoModel, public PerkModel {
    COMPONENT(Inventory, Behaviour, rarityStarPrefab)

    // TODO(mementos): a stand-in, with only what the game flow calls.
    std::vector<Ref<Object>> rarityStars;
    Ref<Object> rarityStarPrefab;

    std::array<Vec3, rarityLength> GetRarityStarsGlobalPosInMenu(Rarity /*rarity*/, GAME_STATE /*state*/) const
    {
        std::array<Vec3, rarityLength> positions;
        positions.fill({0, 4, 9});
        return positions;
    }

    void Generate3D_UI() {}
    void Destroy3D_UI_IfExists() {}
    void SetRarityStarsInOrder(Rarity /*rarity*/, GAME_STATE /*state*/) {}
    void SetLatestMemento() {}
    void PressTotalPerksButton() {}
    void OnEnterGameState_Inventory() {}
    void OnExitGameState_Inventory() {}
};

} // namespace outgrow
