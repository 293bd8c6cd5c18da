#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Known elsewhere as `GameController::METASECTOR_DIFFICULTY`.
NAMED_ENUM(ZoneDifficulty, D0VeryEasy, D1Easy, D2Normal, D3Hard, D4VeryHard, D5Expert, D6Maniac, D7Ulitimate);

} // namespace outgrow
