#pragma once

#include "player/ShipName.h"

namespace outgrow {

/// The saved record of the ships that the player owns, flies and rents, known elsewhere as
/// `PlayerController::SaveData`. Its field names are the stored format.
struct ShipRecord {
    static constexpr int noShip = -1;

    int currentShipIndex = 0;
    int rentedShip_EnumInInt = noShip;
    /// Battles left on the rental; -1 once one has ended.
    int leftRentalUseCount = 0;
    std::array<bool, 128> areShipPurchased{true};

    FIELDS(currentShipIndex, rentedShip_EnumInInt, leftRentalUseCount, areShipPurchased)

    bool IsInHanger(ShipName name) const { return areShipPurchased.at(static_cast<size_t>(name)); }
    bool IsBetaPurchased() const { return IsInHanger(ShipName::s1_qFighterBeta); }
    bool IsQfighterPurchased() const { return IsInHanger(ShipName::s6_qFighter); }
    bool IsQfighterIIPurchased() const { return IsInHanger(ShipName::s19_qFighterII); }

    /// Moves on from a first or second ship that the player has outgrown.
    void CorrectCurrentShip();
    /// Brings the values that serve as indices back into range, after loading.
    void Repair();
};

} // namespace outgrow
