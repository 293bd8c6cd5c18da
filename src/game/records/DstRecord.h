#pragma once

#include "core/Engine.h"

namespace outgrow {

/// How far a battle got, known elsewhere as `BattleResult::DstRecord`.
struct DstRecord {
    int zoneIndex = 0;
    int progressPercent = 0;

    FIELDS(zoneIndex, progressPercent)
};

} // namespace outgrow
