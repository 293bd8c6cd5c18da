#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The tutorial's lessons in battle. Each is shown once, when it has become due, as a message with a picture that
/// pauses the start of a battle.
class BattleTutorials : public Behaviour {
    COMPONENT(BattleTutorials, Behaviour, pictures, autoShotGauge)

    /// A lesson's number is its place in the saved list, and its turn when several are due.
    NAMED_MEMBER_ENUM(CONTROL_TYPE, Slide, BiggerEnemies, BombButton, Boss, BulletTime, Wave, Flower, Trample,
                      SkillButton, LongerWayFaster, Flick, TapStorm, TouchFire, AutoFire_Obsolete, Collect_obsolete);

    /// After more battles in a row than this without a new zone, the player is offered help.
    static constexpr int slowProgressLosingStreakNum = 3;

    static bool CanShowBattleTutorial(CONTROL_TYPE kind, int finishedBattles);
    static bool CanUnlockTapStorm();
    static bool ShouldAdviceToChooseLongerWay();

    /// Marks the lessons that have become due. They stay due until they are shown.
    static void UpdateBattleTutorialData();
    /// Shows one lesson, or one piece of advice, at most.
    void ShowAtBattleStart();
    void DisplayInBattle(CONTROL_TYPE kind);

private:
    static void DisplaySkillLesson(const std::string& text);

    /// By the lesson's name, but for those that borrow a button's picture.
    std::map<std::string, std::string> pictures;
    Ref<Object> autoShotGauge;
};

} // namespace outgrow
