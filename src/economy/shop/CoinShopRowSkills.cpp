/*
 * Fills the rows about skills with live figures from BattleItemManager, and lends a skill's own
 * battle button to its row. SetUpSkillSpecUi prepares the row once, and UpdateSkillSpecUi then
 * writes its name, level and values as often as they change. The button hangs under the row until
 * ReturnSkillTimer puts it back, so that has to happen before the row is destroyed.
 */
#include "battle/BattleItemManager.h"
#include "battle/SkillLevelUp.h"
#include "core/UtilityTool.h"
#include "economy/CoinShopCatalog.h"
#include "text/LanguageManager.h"

namespace outgrow {

namespace {

constexpr float skillLineSpacing = 1.1f;

} // namespace

void CoinShopCatalog::UpdateSoulInfo() const
{
    BattleItemManager& skills = *BattleItemManager::Instance;
    bodyLabel->SetText("  LV UP = " + UtilityTool::soulCoinString + " <color=#FF9900>x" +
                       std::to_string(skills.Price(1)) + "</color>");
    footerLabel->SetText(LanguageManager::Get(WORD_KEY::ch_Total) + " " + LanguageManager::Get(WORD_KEY::_skill) +
                         " LV " + std::to_string(skills.GetTotalSkillLevel()));
}

// Must run once per row: a second call would add another panel, and BorrowSkillTimer would then
// record this row as the button's home.
void CoinShopCatalog::SetUpSkillSpecUi()
{
    skillPanel = Instantiate(*skillPanelPrefab, &Owner());
    Owner().Require<Rect>().SetHeight(skillPanel->Require<Rect>().RequestedSize().y);
    buyButton->colors.disabled = Color::white;
    buyButton->GetImage().SetColor(UtilityTool::nameCyanBlue);
    buyButtonSlot->Owner().SetActive(false);
    footerLabel->SetText("");
    headerLabel->SetText("<color=#FF8000>ENABLED</color>");
    bodyLabel->SetLineSpacing(skillLineSpacing);

    const ItemType skill = BattleItemManager::ConvShopEnumToBattle(MyItemType());
    int levelType = 0;
    // Buttons take their level type from their order in the panel: the first gets 0, the next 1.
    // The prefab's order must therefore match SKILL_LEVEL_TYPE.
    skillPanel->ForEachInChildren<SkillLevelUp>([&](SkillLevelUp& button) {
        button.data = {skill, static_cast<BattleItemManager::SKILL_LEVEL_TYPE>(levelType++), 1};
    });
    BorrowSkillTimer();
}

void CoinShopCatalog::UpdateSkillSpecUi() const
{
    BattleItemManager& skills = *BattleItemManager::Instance;
    const std::string values = skills.GetSkillLvUpUiText(MyItemType(), *bodyLabel);
    bodyLabel->SetText(Entry().LocalizedName(false) + "  LV" + std::to_string(skills.GetSkillLevel(MyItemType())) +
                       "\n<i>" + UtilityTool::GetColorConvertedString(values, "cyan") + "</i>");
}

/// The skill's own button shows its charges and its timer, so it takes the picture's place for the visit.
void CoinShopCatalog::BorrowSkillTimer()
{
    const ItemType skill = BattleItemManager::ConvShopEnumToBattle(MyItemType());
    Object& borrowed = BattleItemManager::Instance->GetDescription(skill).MyTimerObject()->Owner();
    battleSkillUi = borrowed.Require<Rect>();
    // The old place is noted before SetParent, which changes it.
    battleSkillUiOrgParent = borrowed.Parent();
    battleSkillUiAnchoredPos = battleSkillUi->AnchoredPosition();
    battleSkillUiSiblingIndex = borrowed.SiblingIndex();
    borrowed.SetParent(&itemSlot->Owner(), Keep::LocalPose);
    battleSkillUi->SetAnchoredPosition({0, 0});
    // The two pictures are switched off, not their objects, since the button is now a child of the
    // slot and would vanish with it.
    itemSlot->SetEnabled(false);
    itemFrame->SetEnabled(false);
}

void CoinShopCatalog::ReturnSkillTimer()
{
    // A row that borrowed nothing may call this too.
    if (!battleSkillUi || !battleSkillUiOrgParent)
        return;
    Object& borrowed = battleSkillUi->Owner();
    borrowed.SetParent(battleSkillUiOrgParent.Get(), Keep::LocalPose);
    // The index counts among the parent's children, so the parent comes first.
    borrowed.SetSiblingIndex(battleSkillUiSiblingIndex);
    battleSkillUi->SetAnchoredPosition(battleSkillUiAnchoredPos);
}

} // namespace outgrow
