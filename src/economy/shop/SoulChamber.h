#pragma once

#include "battle/ItemType.h"
#include "economy/shop/SaleCondition.h"

namespace outgrow {

/// The order in which a universe offers its skills, and whether each one's turn has come.
class SoulChamber {
public:
    struct SkillOrder {
        SaleCondition skillCND;
        /// The zone whose boss puts it on sale. 0 marks the first skill, which a hundred kills do.
        int unlockMsecIndex;

        bool operator==(const SkillOrder&) const = default;
    };
    using SkillOrders = std::array<SkillOrder, 6>;

    static constexpr SkillOrders defaultSkillOrder{{
        {SaleCondition::OnceInUniv_Skill_HellFire, 0},
        {SaleCondition::OnceInUniv_Skill_G_Growth, 1},
        {SaleCondition::OnceInUniv_Skill_G_Finger, 2},
        {SaleCondition::OnceInUniv_Skill_SdwClone, 4},
        {SaleCondition::OnceInUniv_Skill_Critical, 9},
        {SaleCondition::OnceInUniv_Skill_S_Shield, 16},
    }};
    static constexpr int killsForFirstSkill = 100;

    static inline SkillOrders skillOrderList_Univ = defaultSkillOrder;

    /// Goes on from the state in which the boosters' draw left the generator.
    static void PRNG_SetUpSkillOrder_Univ() { skillOrderList_Univ = PRNG_GetSkillOrder_Univ(); }
    static int UnlockZoneOf(SaleCondition skill);
    static bool ShipHas(SaleCondition skill);
    static bool IsSkillOnSale(SaleCondition skill);
    static bool IsAnySkillOpened();
    /// Once true, it stays so until the player leaves the universe.
    static bool CanOpenAnySkill();

protected:
    static inline bool _canOpenAnySkill = false;

private:
    static SkillOrders PRNG_GetSkillOrder_Univ();
};

} // namespace outgrow
