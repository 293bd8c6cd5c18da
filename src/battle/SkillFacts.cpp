/*
 * Turns a skill's type and levels into seconds, minutes and charges. Of finds the row of the
 * table, and the three formulas scale its defaults, which hold unchanged at level 0.
 */
#include "battle/SkillFacts.h"

namespace outgrow {

namespace {

/// The duration doubles in four levels, and the interval halves in six.
constexpr float durationMultiplierPerLevel = 1.1892071f;
constexpr float intervalMultiplierPerLevel = 0.8908987f;

} // namespace

const std::array<SkillFacts, 6> SkillFacts::all{{
    {ItemType::Skill_G_Growth, ShopItem::OnceInUniv_Skill_G_Growth, 35, 8, 1, false, "se_powpowpow", -1},
    {ItemType::Skill_Hellfire, ShopItem::OnceInUniv_Skill_HellFire, 10, 5, 3, false, "AngryRobot", 1.414f},
    {ItemType::Skill_Critical, ShopItem::OnceInUniv_Skill_Critical, 25, 11, 2, false, "se_Hit_00", 1},
    {ItemType::Skill_SdwClone, ShopItem::OnceInUniv_Skill_SdwClone, 50, 7, 1, true, "gameOver", -1},
    {ItemType::Skill_Shield, ShopItem::OnceInUniv_Skill_S_Shield, 50, 12, 1, false, "se_Hit_00", 1},
    {ItemType::Skill_G_Finger, ShopItem::OnceInUniv_Skill_G_Finger, 60, 13, 1, false, "coin_9", 1},
}};

int& SkillLevel::operator[](SkillLevelType kind)
{
    if (kind == SkillLevelType::Duration)
        return durationLevel;
    // Hands out a reference, so callers change the stored level through it.
    return kind == SkillLevelType::Interval ? intervalLevel : stockLevel;
}

const SkillFacts& SkillFacts::Of(ItemType type)
{
    const auto row = std::ranges::find(all, type, &SkillFacts::type);
    return row != all.end() ? *row : all.front();
}

float SkillFacts::DurationSec(int level) const
{
    // A default of 35 seconds becomes about 70 at level 4.
    return defaultDuration * std::pow(durationMultiplierPerLevel, static_cast<float>(level));
}

float SkillFacts::IntervalMin(int level) const
{
    // A default of 8 minutes becomes about 4 at level 6.
    return defaultIntervalMin * std::pow(intervalMultiplierPerLevel, static_cast<float>(level));
}

int SkillFacts::MaxStock(int level) const
{
    // A skill that starts with several charges gains them faster.
    const int bonus = defaultMaxStockNum == 3 ? level / 2 : defaultMaxStockNum == 2 ? level / 3 : 0;
    // The divisions round down. At level 4, a default of 3 gives 3 + 4 + 2 = 9 charges, 2 gives 2
    // + 4 + 1 = 7, and 1 gives 5.
    return defaultMaxStockNum + level + bonus;
}

} // namespace outgrow
