/*
 * Runs the battle skills through the phases of the game. Awake loads the stored levels, or makes
 * and stores fresh ones. Outside battle, Update refreshes every few frames which skills are open,
 * and in battle it lets each skill draw itself. Firing a skill takes one charge from the shared
 * GiftTimer and then runs the routine of its description. The demo borrows the same purchase
 * flags, levels and stocks, so closing it resets the levels and saves them.
 */
#include "battle/BattleItemManager.h"

#include "battle/DemoBattle.h"
#include "core/UtilityTool.h"
#include "economy/GiftTimer.h"
#include "game/BattleManager.h"
#include "game/GameController.h"
#include "player/Ship.h"

namespace outgrow {

REGISTER_COMPONENT(BattleItemManager);
REGISTER_OPERATION(BattleItemManager, UseSkill);

namespace {

constexpr int statusInterval = 10;

constexpr ItemType demoSkills[] = {ItemType::Skill_G_Growth, ItemType::Skill_SdwClone, ItemType::Skill_Hellfire};
// Hellfire is lent too, but gets no level here.
constexpr BattleItemManager::SkillLevelItem demoLevels[] = {
    {ItemType::Skill_G_Growth, SkillLevelType::Duration, 10},
    {ItemType::Skill_G_Growth, SkillLevelType::Interval, 18},
    {ItemType::Skill_SdwClone, SkillLevelType::Duration, 10},
    {ItemType::Skill_SdwClone, SkillLevelType::MaxStock, 1},
};

} // namespace

void BattleItemManager::Awake()
{
    Instance = this;
    currentHellfireNum = goldFingerNum = 0;
    Load();
    UtilityTool::SetCanvasGroup(skillGroupCanvas, false);
}

void BattleItemManager::Load()
{
    auto stored = Preferences::GetRecord<SaveData>(SAVE_DATA_KEY);
    if (!stored)
        return InitializeSkillSaveData_Univ();
    // A stored record may lack a skill, so it is repaired before anything looks up a level in it.
    saveData = std::move(*stored);
    saveData.Repair();
}

void BattleItemManager::Save() const
{
    Preferences::SetRecord(SAVE_DATA_KEY, saveData);
}

void BattleItemManager::InitializeSkillSaveData_Univ()
{
    saveData = {};
    saveData.Repair();
    Save();
}

void BattleItemManager::Initialize_CalledFromGiftTimerStart()
{
    UpdateSkillDataInGiftTimer();
}

void BattleItemManager::UpdateSkillDataInGiftTimer() const
{
    for (const Ref<Description>& skill : skillDescs)
        skill->UpdateTimer();
}

// The fallback reads the front entry, so skillDescs must not be empty. A caller that must not act
// on the wrong skill has to compare the type of the result.
SkillDescription& BattleItemManager::GetDescription(ItemType type) const
{
    const auto skill = std::ranges::find(skillDescs, type, [](const Ref<Description>& each) { return each->type; });
    return skill != skillDescs.end() ? **skill : *skillDescs.front();
}

void BattleItemManager::OnStartBattle()
{
    if (!GameController::isWarmingUpApp && !DemoBattle::IsPlaying() && !skillGroupCanvas->IsInteractable())
        UtilityTool::SetCanvasGroup(skillGroupCanvas, true);
}

void BattleItemManager::Update()
{
    const bool isInBattle = GameController::gameState == GAME_STATE::Battle;
    // wasInBattle starts true, so the first frame outside battle also counts as leaving one and
    // sets the colours.
    const bool hasLeftBattle = std::exchange(wasInBattle, isInBattle) && !isInBattle;
    for (const Ref<Description>& skill : skillDescs) {
        // The menus borrow the icons' colours.
        if (hasLeftBattle)
            Tweens::Tint(skill->skillIcon, skill->BrightColor(), GameController::FadeTime());
        if (BattleManager::IsInBattleNow())
            skill->DrawInBattle();
    }
    if (!isInBattle && Time::FrameCount() % statusInterval == 0)
        UpdateSkillsStatus();
}

void BattleItemManager::UpdateSkillsStatus()
{
    for (const Ref<Description>& skill : skillDescs) {
        Gift& timer = skill->MyTimer();
        // The demo skips the check of the ship, so its skills open whatever the ship has.
        const bool isOpen = CoinShopMenu::IsPurchased(skill->Facts().item) &&
                            (DemoBattle::IsPlaying() || Ship::HasSkill_Current(skill->type));
        // The flag is stored either way, but only the change from closed to open goes on.
        // UpdateTimer must come before PrepareSkill, which would otherwise work with the old
        // levels.
        if (!std::exchange(timer.isOpend, isOpen) && isOpen) {
            // The stock may still have the levels of the last universe, or of the demo.
            skill->UpdateTimer();
            timer.PrepareSkill();
        }
    }
}

void BattleItemManager::UseSkill(ItemType skill)
{
    Description& description = GetDescription(skill);
    // The test for battle comes first, so a press outside battle costs no charge.
    if (BattleManager::IsInBattleNow() && GameController::giftTimer->AddPermissionNum(description.giftTimerName, -1))
        Run(description.Use());
}

void BattleItemManager::ExpireAllSkillEffects()
{
    for (const Ref<Description>& skill : skillDescs)
        skill->Expire();
}

void BattleItemManager::ChargeAllSkill(int n)
{
    for (const Ref<Description>& skill : skillDescs)
        GameController::giftTimer->AddPermissionNum(skill->giftTimerName, n);
}

void BattleItemManager::OpenDemoSkills(bool shouldOpen)
{
    // If growth is already purchased, only the stocks are renewed, and the flags and levels stay
    // as they are.
    if (shouldOpen && CoinShopMenu::IsPurchased(ShopItem::OnceInUniv_Skill_G_Growth))
        return DemoBattle::Set_Skills_StockAndTimer();

    for (const ItemType skill : demoSkills)
        CoinShopMenu::saveData.SetActive(CoinShopMenu::SAVET::Purchased, SkillFacts::Of(skill).item, shouldOpen);
    // Without waiting for the next refresh in Update, this opens or closes the timers to match the
    // flags just set.
    UpdateSkillsStatus();
    if (!shouldOpen) {
        ExpireAllSkillEffects();
        return InitializeSkillSaveData_Univ();
    }
    for (const SkillLevelItem& level : demoLevels)
        GetDescription(level.skillName).SetLevel(level.levelType, level.addingLevel);
    DemoBattle::Set_Skills_StockAndTimer();
}

} // namespace outgrow
