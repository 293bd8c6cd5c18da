#pragma once

#include "game/controller/ControllerState.h"

namespace outgrow {

/// The texts of the controller's own labels: the score, the clock and the zone.
class Labels : public ControllerState {
public:
    FIELDS(goBattleMementoName)

    /// An amount of fund, with its sign and with its unit sized for `label`.
    static std::string FundText(double amount, const Label& label);
    static std::string ScoreText(double score);
    static std::string HighscoreText();
    static std::string FirstFlightString();
    static std::string TimeLabelText(float battleTimeLeft, float showingBattleTime);
    /// A second line such as "[ 1.50x ]", or nothing.
    static std::string TimeMultiplierText();
    static std::string ScoreMultiplierText();

    static void UpdateSectorLabel(int zoneIndex, bool withSectorNum);
    /// The battle display's labels, before a battle and at each of its steps.
    static void ResetBattleLabels();
    static void DrawBattleLabels(float battleTimeLeft);
    static void Set3DBattleUI(bool isActive);

    /// From now on, `target` is hidden during battles.
    static void DrawVersionLabel(Object& target);
    /// A label on the battle canvas, which the caller fills in and destroys.
    static Label& GenerateBattleCaptionUI(Vec3 spawnPos);

    /// Counts the menu's refreshes, by which a cleared universe's high-score label alternates between two notes.
    static void AdvanceHighscoreNote();

protected:
    static inline Color initLabelTextColor = Color::white;

private:
    static Color TimeLabelColor(float battleTimeLeft);

    static inline int updateMainMenuCounter = 0;
    static inline Ref<Object> goBattleMementoName;
};

} // namespace outgrow
