/*
 * Sells levels of one skill for souls: Update keeps the button's state and label in step with what
 * can be bought, and Press pays and then adds the levels.
 */
#include "battle/SkillLevelUp.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"

namespace outgrow {

REGISTER_COMPONENT(SkillLevelUp);
REGISTER_OPERATION(SkillLevelUp, Press);

namespace {

/// The label shows the gain for half of this many frames, and a plus sign for the rest.
constexpr int labelCycle = 600;

} // namespace

void SkillLevelUp::Awake()
{
    button = Owner().Get<Button>();
    label = Owner().GetInChildren<Label>();
    button->GetImage().SetColor(Color::FromHsv(UtilityTool::hueSoulRed, 0.8f, 0.8f).WithAlpha(0.7f));
}

void SkillLevelUp::Update()
{
    const BattleItemManager& skills = *BattleItemManager::Instance;
    button->SetInteractable(skills.CanUpgradeSkill());
    // With a purchase possible, frames 0 to 300 of a cycle show the gain and 301 to 599 the plus
    // sign.
    if (!button->IsInteractable())
        label->SetText({});
    else if (Time::FrameCount() % labelCycle <= labelCycle / 2)
        label->SetText(skills.GetDiffToNextText(data.skillName, data.levelType));
    else
        label->SetText("<size=40>+</size>");
}

void SkillLevelUp::Press()
{
    BattleItemManager& skills = *BattleItemManager::Instance;
    // The button's state dates from the last Update, so the condition is tested again before any
    // souls are taken.
    if (!skills.CanUpgradeSkill())
        return AudioManager::PlaySE("se_te");
    CoinShopMenu::Pay(CoinShopMenu::CATEGORY::Soul, skills.SkillPrice());
    skills.UseSkillLevelItem(data.skillName, data.levelType, data.addingLevel);
    AudioManager::PlaySE("bgm_coinin_1");
}

} // namespace outgrow
