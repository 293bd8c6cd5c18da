#pragma once

#include "battle/SkillFacts.h"
#include "economy/GiftObject.h"

namespace outgrow {

/// One usable skill: its place in the skill bar, its charges, and its uses that are running. Uses stack their effects
/// and share one clock, which each of them runs down.
class SkillDescription : public Component {
    COMPONENT(SkillDescription, Component, type, giftTimerName, skillIcon, timerFrame, skillLeftTimeLabel,
              currentActivatedNum, leftTime)

    ItemType type = ItemType::None;
    GiftName giftTimerName = GiftName::None;
    Ref<Image> skillIcon;
    Ref<Image> timerFrame;

    const SkillFacts& Facts() const { return SkillFacts::Of(type); }
    Gift& MyTimer() const;
    Ref<GiftObject> MyTimerObject() const;
    SkillLevel& MySkillLevel() const;

    float CurrentDurationSec() const { return Facts().DurationSec(MySkillLevel().durationLevel); }
    float CurrentIntervalMin() const { return Facts().IntervalMin(MySkillLevel().intervalLevel); }
    int CurrentMaxStock() const { return Facts().MaxStock(MySkillLevel().stockLevel); }
    /// Opening the skill counts as its first level.
    int TotalLevel() const { return MyTimer().isOpend ? MySkillLevel().Sum() + 1 : 0; }
    /// What one more level of that kind brings, such as "+19%".
    std::string NextLevelText(SkillLevelType levelType) const;

    void AddLevel(SkillLevelType levelType, int n) { SetLevel(levelType, MySkillLevel()[levelType] + n); }
    void SetLevel(SkillLevelType levelType, int level);
    /// Gives the stock the interval and the maximum of the current levels.
    void UpdateTimer() const;

    /// One use, from its effect to its end, through as many battles as that takes.
    Routine Use();
    /// Has the running uses end in the next frame.
    void Expire();

    void DrawInBattle();
    /// The icon's colour when the skill runs.
    Color BrightColor() const;

private:
    void Buff(bool isActive, bool isInterruption);
    void CountDown();

    Ref<Label> skillLeftTimeLabel;
    int currentActivatedNum = 0;
    float leftTime = 0;
};

} // namespace outgrow
