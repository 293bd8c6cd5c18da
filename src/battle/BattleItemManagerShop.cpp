/*
 * Prices the battle skills and turns their state into text for the coin centre. Shop items and
 * conditions are first mapped to a skill kind, which then finds its description. One total, of
 * skills opened and levels bought, sets the price for every skill, so buying for one makes the
 * next purchase dearer for all.
 */
#include "battle/BattleItemManager.h"

#include "core/UtilityTool.h"
#include "economy/RareCoin.h"
#include "game/GameController.h"
#include "text/FormatNumber.h"
#include "text/LanguageManager.h"

namespace outgrow {

namespace {

constexpr float priceGrowth = 1.3f;
constexpr float priceScale = 10;
constexpr int gainFontSize = 15;

using Condition = CoinShopMenu::CND_TYPE;
constexpr std::pair<Condition, ItemType> skillConditions[] = {
    {Condition::OnceInUniv_Skill_G_Growth, ItemType::Skill_G_Growth},
    {Condition::OnceInUniv_Skill_SdwClone, ItemType::Skill_SdwClone},
    {Condition::OnceInUniv_Skill_Critical, ItemType::Skill_Critical},
    {Condition::OnceInUniv_Skill_G_Finger, ItemType::Skill_G_Finger},
    {Condition::OnceInUniv_Skill_S_Shield, ItemType::Skill_Shield},
};

std::string ValueLine(WORD_KEY name, const std::string& value)
{
    return LanguageManager::Get(name) + " : " + UtilityTool::GetColorConvertedString(value, "white");
}

} // namespace

ItemType BattleItemManager::ConvShopEnumToBattle(ShopItem item)
{
    // A shop item that is not in the table comes out as hellfire, not as None, so callers cannot
    // tell it from a real match.
    const auto facts = std::ranges::find(SkillFacts::all, item, &SkillFacts::item);
    return facts != SkillFacts::all.end() ? facts->type : ItemType::Skill_Hellfire;
}

// Hellfire has no row in skillConditions and is reached through the fallback.
ItemType BattleItemManager::CNDToSkill(Condition condition)
{
    for (const auto& [listed, skill] : skillConditions) {
        if (listed == condition)
            return skill;
    }
    return ItemType::Skill_Hellfire;
}

// The open flags are those last written by UpdateSkillsStatus, not the shop's purchases. Two open
// skills with three levels between them give 5.
int BattleItemManager::GetTotalSkillLevel() const
{
    int total = 0;
    for (const Ref<Description>& skill : skillDescs)
        total += skill->MyTimer().isOpend ? 1 : 0;
    for (const SkillLevel& levels : saveData.skillLevelData)
        total += levels.Sum();
    return total;
}

int BattleItemManager::GetSkillLevel(ShopItem item) const
{
    const ItemType type = ConvShopEnumToBattle(item);
    const Description& skill = GetDescription(type);
    // GetDescription falls back to the first skill, whose level must not be reported for another
    // kind.
    return skill.type == type ? skill.TotalLevel() : 0;
}

int BattleItemManager::Price(int addingLv) const
{
    const int total = GetTotalSkillLevel();
    if (total == 0)
        return 0;
    // The price is the rise of a power curve between the two totals. From total 5, one level costs
    // (1.3^6 - 1.3^5) * 10 = 11.14, rounded up to 12.
    const auto worth = [](int level) { return std::pow(priceGrowth, static_cast<float>(level)); };
    const float price = (worth(total + addingLv) - worth(total)) * priceScale;
    // At very high totals the powers overflow to infinity, and infinity minus infinity is not a
    // number. Both end here as the largest int.
    return std::isfinite(price) ? CeilToInt(price) : std::numeric_limits<int>::max();
}

bool BattleItemManager::CanOpenFirstSkill()
{
    return GameController::universeNumber_Univ == 0 || CoinShopMenu::CanOpenAnySkill();
}

bool BattleItemManager::CanUpgradeSkill() const
{
    return RareCoin::Num(RareCoin::CURRENCY::Soul, RareCoin::STAT::Current) >= Price(1) && CanOpenFirstSkill();
}

void BattleItemManager::UseSkillLevelItem(ItemType skillName, SkillLevelType levelType, int addingLevel)
{
    // The same guard keeps a level from going to the first skill by mistake.
    if (Description& skill = GetDescription(skillName); skill.type == skillName)
        skill.AddLevel(levelType, addingLevel);
}

std::string BattleItemManager::GetDiffToNextText(ItemType skill, SkillLevelType levelType) const
{
    return UtilityTool::SetStrFontSize(GetDescription(skill).NextLevelText(levelType), gainFontSize);
}

std::string BattleItemManager::GetSkillLvUpUiText(ShopItem item, const Label& label) const
{
    const Description& skill = GetDescription(ConvShopEnumToBattle(item));
    const std::string duration = FormatNumber::GetUnitizedTimeText(skill.CurrentDurationSec(), label);
    // The interval is kept in minutes and the formatter is given seconds, as for the duration: 1.5
    // becomes 90.
    const std::string interval = FormatNumber::GetUnitizedTimeText(skill.CurrentIntervalMin() * 60, label);
    return ValueLine(WORD_KEY::skillLv_Duration, duration) + "\n\n" + ValueLine(WORD_KEY::skillLv_Interval, interval) +
           "\n\n" + ValueLine(WORD_KEY::skillLv_MaxStock, std::to_string(skill.CurrentMaxStock()));
}

} // namespace outgrow
