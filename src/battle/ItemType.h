#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The kinds of dropped item and of the icons that stand for them, known elsewhere as `Items::ITEM_TYPE`.
NAMED_ENUM(ItemType, None, FireRateUp, SizeUp, ShotPowUp, WeaponGradeUp, TimeExtender, Skill_G_Growth = 12,
           Skill_Hellfire, Skill_Critical, Skill_SdwClone, Skill_Shield, Skill_G_Finger, SizeDown = 20,
           BoostWeaponGrade, BoostGold, Door = 24, BoostShield, Score = 99, GiftAd, CoinShopRenewal,
           CarryOverSizeUp = 152, CarryOverPowUp, CarryOverWeaponG, CarryOverTimeExtender, TutorialMove = 200,
           TutorialFire);

} // namespace outgrow
