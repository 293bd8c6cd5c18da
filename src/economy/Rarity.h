#pragma once

#include "core/Engine.h"

namespace outgrow {

/// How rare a universe or a memento is, known elsewhere as `Inventory::RARITY`.
NAMED_ENUM(Rarity, R0None, R1Universal, R2Exotic, R3Strange, R4Singular, R5Veridical, R6Imaginary, R7Primodial);

} // namespace outgrow
