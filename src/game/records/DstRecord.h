#pragma once

#include "core/Engine.h"

namespace outgrow {

/// How far a battle got, known elsewhere as `BattleResult::DstRecord`.
struct DstRecord {
    int zoneIndex = 0;
    int progressPercent = 0;

    FIELDS(zoneIndex, progressPercent)

    bool IsBetterThan(const DstRecord& target) const
    {
        return std::pair(zoneIndex, progressPercent) > std::pair(target.zoneIndex, target.progressPercent);
    }
    /// The bosses passed beyond `target`.
    int BossNumFrom(const DstRecord& target) const { return std::max(0, zoneIndex - target.zoneIndex); }
};

} // namespace outgrow
