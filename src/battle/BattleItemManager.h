#pragma once

#include "battle/SkillDescription.h"
#include "economy/CoinShopMenu.h"

namespace outgrow {

/// The battle skills: timed powers that the player fires from the skill bar. They are opened in each universe and
/// improved with souls, and their charges refill with battle time.
class BattleItemManager : public Behaviour {
    COMPONENT(BattleItemManager, Behaviour, skillGroupCanvas, skillDescs)

    using Description = SkillDescription;
    using SkillLevel = outgrow::SkillLevel;
    using SKILL_LEVEL_TYPE = SkillLevelType;

    /// The field name is the stored format.
    struct SaveData {
        std::vector<SkillLevel> skillLevelData;
        FIELDS(skillLevelData)

        SkillLevel& Of(ItemType skill);
        /// Leaves one entry for each skill, in order, with levels that make sense.
        void Repair();
    };

    /// What a level-up button adds.
    struct SkillLevelItem {
        ItemType skillName = ItemType::None;
        SkillLevelType levelType = SkillLevelType::Duration;
        int addingLevel = 1;
        FIELDS(skillName, levelType, addingLevel)
    };

    static constexpr auto SAVE_DATA_KEY = "skillLevelKey";
    static inline Ref<BattleItemManager> Instance;

    Ref<CanvasGroup> skillGroupCanvas;
    std::vector<Ref<Description>> skillDescs;
    SaveData saveData;

    /// The first for a kind that is no usable skill.
    Description& GetDescription(ItemType type) const;
    /// The colour that the skill's icon has at the moment.
    static Color GetSkillColor(ItemType type) { return Instance->GetDescription(type).skillIcon->GetColor(); }

    // In battle

    static inline int currentHellfireNum = 0;

    /// Spends a charge, if there is one and a battle is running.
    void UseSkill(ItemType skill);
    void UseGiant() { UseSkill(ItemType::Skill_G_Growth); }
    void UseHellfire() { UseSkill(ItemType::Skill_Hellfire); }
    void UseSharpShooter() { UseSkill(ItemType::Skill_Critical); }
    void UseShadowClone() { UseSkill(ItemType::Skill_SdwClone); }
    void UseGoldFinger() { UseSkill(ItemType::Skill_G_Finger); }
    void ExpireAllSkillEffects();
    void ChargeAllSkill(int n);

    static void AddGoldFinger(int n) { goldFingerNum = std::max(goldFingerNum + n, 0); }
    /// The factor on battle gains.
    static float GoldFingerRatio() { return static_cast<float>(1 + goldFingerNum); }

    // In the coin centre (BattleItemManagerShop.cpp)

    /// Both give hellfire for anything that is no skill.
    static ItemType ConvShopEnumToBattle(ShopItem item);
    static ItemType CNDToSkill(CoinShopMenu::CND_TYPE condition);

    /// The skills opened, plus all levels bought.
    int GetTotalSkillLevel() const;
    int GetSkillLevel(ShopItem item) const;
    /// In souls. A universe's first skill is free.
    int Price(int addingLv) const;
    int GetSkillItemPrice() const { return Price(1); }
    /// As it is booked.
    int SkillPrice() const { return -Price(1); }
    static bool CanOpenFirstSkill();
    bool CanUpgradeSkill() const;
    void UseSkillLevelItem(ItemType skillName, SkillLevelType levelType, int addingLevel);

    std::string GetDiffToNextText(ItemType skill, SkillLevelType levelType) const;
    /// The skill's three values, a paragraph each.
    std::string GetSkillLvUpUiText(ShopItem item, const Label& label) const;

    // The flow of the game

    void Initialize_CalledFromGiftTimerStart();
    void OnStartBattle();
    void InitializeSkillSaveData_Univ();
    /// Lends the demo battle three strong skills, or takes them back.
    void OpenDemoSkills(bool shouldOpen);
    void UpdateSkillDataInGiftTimer() const;
    void Save() const;
    void Load();

    void Awake() override;
    void Update() override;

private:
    void UpdateSkillsStatus();

    static inline int goldFingerNum = 0;
    bool wasInBattle = true;
};

} // namespace outgrow
