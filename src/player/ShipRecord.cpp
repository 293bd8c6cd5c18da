/*
 * Brings a ship record into a usable state: it moves the player on from outgrown ships and
 * replaces numbers that name no ship.
 */
#include "player/ShipRecord.h"

namespace outgrow {

namespace {

bool IsShip(int index)
{
    return 0 <= index && index < shipCount;
}

} // namespace

void ShipRecord::CorrectCurrentShip()
{
    using enum ShipName;
    // The order lets one pass climb two steps: from s0_qFighterAlpha to s1_qFighterBeta and on to
    // s6_qFighter, if both are owned.
    for (const auto& [outgrown, next] :
         {std::pair(s0_qFighterAlpha, s1_qFighterBeta), {s1_qFighterBeta, s6_qFighter}}) {
        if (currentShipIndex == static_cast<int>(outgrown) && IsInHanger(next))
            currentShipIndex = static_cast<int>(next);
    }
}

void ShipRecord::Repair()
{
    areShipPurchased.front() = true;
    if (!IsShip(currentShipIndex))
        currentShipIndex = 0;
    // noShip is a valid value here and must survive.
    if (rentedShip_EnumInInt != noShip && !IsShip(rentedShip_EnumInInt))
        rentedShip_EnumInInt = 0;
}

} // namespace outgrow
