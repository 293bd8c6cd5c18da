#pragma once

#include "battle/ItemType.h"

namespace outgrow {

/// The battle skills.
class BattleItemManager : public Behaviour {
    COMPONENT(BattleItemManager, Behaviour)

    static inline Ref<BattleItemManager> Instance;
    void Awake() override { Instance = this; }

    // TODO(battle): a stand-in, with only what the game flow calls.
    void InitializeSkillSaveData_Univ() {}
    static inline int currentHellfireNum = 0;
    void UseHellfire() {}
    void UseGiant() {}
    void UseShadowClone() {}
    void UseSharpShooter() {}
    void UseGoldFinger() {}
    static float GoldFingerRatio() { return 1; }
    void OpenDemoSkills(bool /*shouldOpen*/) {}
    void OnStartBattle() {}
    static Color GetSkillColor(ItemType) { return Color::white; }
    void Initialize_CalledFromGiftTimerStart() {}
    void AddGoldFinger(int /*count*/) {}
};

} // namespace outgrow
