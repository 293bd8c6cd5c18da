#pragma once

#include "economy/Perks.h"

namespace outgrow {

/// What perks a universe gives, what their points do, and how they read. The `Inventory` derives from this.
class PerkModel {
public:
    using PERK_TYPE = PerkType;
    using PerkData = outgrow::PerkData;
    using TotalPerks = outgrow::TotalPerks;

    static constexpr int PerkTypeNum = perkTypeCount;
    /// The order in which perks are listed.
    static const std::array<PerkType, perkTypeCount> perkTextingOrder;

    /// The effect of that many points.
    static float CalculatePerkValue(PerkType pt, int value);
    /// How much of the present effect the player owes to `xp` of their points.
    static float GetContributionOfSinglePerk(PerkType pType, int xp);

    /// The perks of a universe's memento. The first has the most points; a type may come twice.
    static std::vector<PerkData> PRNG_GetPerksInSeed(int seed, int goalMtscIndex);
    /// Re-seeds the shared generator.
    static bool IsSpecificPerkSeed(int seed, PerkType pt);

    // Texts (PerkTexts.cpp)

    static std::string GetPerkName(PerkType pt);
    /// The word that the perk gives to a memento's name.
    static std::string GetPerkPostpstAdjective(PerkType pt);
    static std::string PerkPowerWithUnit(PerkType pt, float perkValue);
    /// The name with the effect of a total of `iValue` points, or with what a single perk adds to the player's total.
    static std::string GetPerkText(PerkType pt, int iValue, bool isSingle);
    /// Ten squares, which fill anew and in a rarer colour with every power of four.
    static std::string GetXpBarGraphString(int xp);
};

} // namespace outgrow
