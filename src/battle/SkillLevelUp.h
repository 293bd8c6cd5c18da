#pragma once

#include "battle/BattleItemManager.h"

namespace outgrow {

/// The coin centre's button that buys a level of a skill with souls.
class SkillLevelUp : public Behaviour {
    COMPONENT(SkillLevelUp, Behaviour, data)

    BattleItemManager::SkillLevelItem data;

    void Press();

    void Awake() override;
    void Update() override;

private:
    Ref<Button> button;
    Ref<Label> label;
};

} // namespace outgrow
