#include "battle/BattleItemManager.h"

namespace outgrow {
namespace {

/// Far more than souls can buy, and low enough for every value to stay finite.
constexpr int highestStoredLevel = 200;

} // namespace

SkillLevel& BattleItemManager::SaveData::Of(ItemType skill)
{
    const auto entry = std::ranges::find(skillLevelData, skill, &SkillLevel::type);
    return entry != skillLevelData.end() ? *entry : skillLevelData.front();
}

void BattleItemManager::SaveData::Repair()
{
    const std::vector<SkillLevel> stored = std::exchange(skillLevelData, {});
    for (const SkillFacts& facts : SkillFacts::all) {
        const auto entry = std::ranges::find(stored, facts.type, &SkillLevel::type);
        SkillLevel& levels = skillLevelData.emplace_back(entry != stored.end() ? *entry : SkillLevel{facts.type});
        for (const SkillLevelType kind : EnumValues<SkillLevelType>())
            levels[kind] = Clamp(levels[kind], 0, highestStoredLevel);
    }
}

} // namespace outgrow
