#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The steps of the menu tutorial, known elsewhere as `Tutorial::PROGRESS`. Saves hold the numbers.
NAMED_ENUM(TutorialProgress, None, _obsolete0, TimeButton0, LvUpped0, ShotPowButton1, LvUpped1, SizeButton2, LvUpped2,
           FreeBonus2_0, GetBonus2_0, WeaponG3, LvUpped3, OpenShop4, SkillAvailable5, Achievement6, HelpButton7,
           PressedHelpButton7, WaitStage1Clear8, StartStageSelector8, MeetLastBoss9, WaitFinishing, Get1stMemento,
           Finished);

/// How far one of the in-battle tutorials has got.
struct BattleTutorialData {
    bool canShow = false;
    bool hasShown = false;

    FIELDS(canShow, hasShown)
};

} // namespace outgrow
