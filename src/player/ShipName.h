#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The ships, known elsewhere as `Ship::NAME`. Saves hold these numbers.
NAMED_ENUM(ShipName, s0_qFighterAlpha, s1_qFighterBeta, s2_Wasp, s3_Butterfly, s4_Dragonfly, s5_Spider, s6_qFighter,
           s7_propeller, s8_JetA10, s9_JetJ20, s10_JetF22, s11_WreslterM, s12_WreslterF, s13_OfficeM, s14_OfficeF,
           s15_WhiteShark, s16_SawShark, s17_HammerHeadShark, s18_WhaleShark, s19_qFighterII);

constexpr int shipCount = static_cast<int>(ShipName::s19_qFighterII) + 1;

} // namespace outgrow
