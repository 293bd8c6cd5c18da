#pragma once

#include "battle/ItemType.h"
#include "economy/ShopItem.h"

namespace outgrow {

/// What souls can improve in a skill.
NAMED_ENUM(SkillLevelType, Duration, Interval, MaxStock);

/// The levels bought for one skill. The field names are the stored format.
struct SkillLevel {
    ItemType type = ItemType::None;
    int durationLevel = 0;
    int intervalLevel = 0;
    int stockLevel = 0;

    FIELDS(type, durationLevel, intervalLevel, stockLevel)

    int& operator[](SkillLevelType kind);
    int Sum() const { return durationLevel + intervalLevel + stockLevel; }
};

/// What is fixed about a battle skill, and how its values grow with its levels.
struct SkillFacts {
    ItemType type;
    /// The purchase that opens it.
    ShopItem item;
    /// Seconds.
    float defaultDuration;
    /// Minutes of battle to a charge.
    float defaultIntervalMin;
    int defaultMaxStockNum;
    /// Its effect stays between battles; the others are taken off, and put back at the next launch.
    bool isAlwaysActive;
    std::string_view seName;
    float pitch;

    /// In the order of the stored levels. The shield has levels, but neither a button nor an effect.
    static const std::array<SkillFacts, 6> all;
    /// The first for a kind that is no skill.
    static const SkillFacts& Of(ItemType type);

    float DurationSec(int level) const;
    float IntervalMin(int level) const;
    int MaxStock(int level) const;
};

} // namespace outgrow
