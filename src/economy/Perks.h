#pragma once

#include "core/Engine.h"

namespace outgrow {

/// What a memento can improve, known elsewhere as `Inventory::PERK_TYPE`. The first four follow the power-ups.
NAMED_ENUM(PerkType, AddSizeLv, AddShotDamageLv, AddWeaponGradeLv, AddTimeLv, CriticalRate, MltplyCriticalDmg,
           MltplyRammingDmg, AddBoltMax, AddBoltMin, MltplyBossDuration, ReduceBossInterval, CarryOverPower,
           AddBattleTime, ItemAppearingRate, MltplyBattleGain, AddBonusCoinBoxRate, MltplyBonusGain, MagnetPower,
           PortalPower, None = 255);

constexpr int perkTypeCount = 19;

/// One perk of a memento, with its points.
struct PerkData {
    PerkType type = PerkType::None;
    int value = 0;

    FIELDS(type, value)
};

/// The points of all the player's mementos together, by perk type.
struct TotalPerks {
    std::array<int, perkTypeCount> iValue{};

    FIELDS(iValue)

    int& operator[](PerkType type) { return iValue.at(static_cast<size_t>(type)); }
    int operator[](PerkType type) const { return iValue.at(static_cast<size_t>(type)); }
};

} // namespace outgrow
