#pragma once

#include "core/PoolTags.h"
#include "economy/ShopItem.h"

namespace outgrow {

/// One of the four allies that rise from the foot of the screen, in their home zone and the next one or two.
struct ZoneAlly {
    /// How many come in a zone: so many, and one more for every so many upgrade levels.
    struct Muster {
        int base;
        /// 0 if levels add none.
        int levelsPerExtra;
    };

    static const std::span<const ZoneAlly> all;
    /// Throws for an item that is none of them.
    static const ZoneAlly& Of(ShopItem item);

    ShopItem item;
    PAT tag;
    int homeZone;
    /// For each of its zones, from home on.
    std::vector<Muster> musters;
    /// The wait after each one, in fade times.
    float gapFT;

    bool ServesIn(int zone) const { return zone >= homeZone && zone - homeZone < std::ssize(musters); }
    int Count(int zone, int level) const;
    /// Its size in a zone, which keeps it in step with the shrinking world.
    float ZoneMag(int zone) const;
};

} // namespace outgrow
