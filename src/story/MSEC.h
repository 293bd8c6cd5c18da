#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The stories: the opening, the one after the demo battle, then one for each zone. Saves hold the numbers.
NAMED_ENUM(MSEC, None, Beginning, AfterDemoBattle, Home0, BurningC1, StromM2, EarthE3, StratoS4, MesoS5, ThermoS6,
           KarmanL7, ExoS8, LEO9, OuterS10, GEO11, EBowShock12);

} // namespace outgrow
