/*
 * Holds the fixed table of zone allies and works out how many of one come and at what size, from
 * the distance between the current zone and its home zone.
 */
#include "player/ZoneAlly.h"

namespace outgrow {

namespace {

constexpr float growthPerZone = 3.1622777f;

// The musters run from the home zone on. At level 12 the first ally brings 2 + 12 / 4 = 5 in zone
// 5 and 0 + 12 / 5 = 2 in zone 6.
const ZoneAlly allies[] = {
    {ShopItem::F_W_Msec5_GiantRocket, BulletsTag::prop_GiantRocket, 5, {{2, 4}, {0, 5}}, 4},
    {ShopItem::FW_ZoneId6_EarthShield, PropsTag::Prop_EarthShield, 6, {{1, 0}, {2, 0}}, 4},
    {ShopItem::FW_ZoneId7_SpaceBattleShip, PropsTag::Prop_SpaceBattleShip, 7, {{1, 8}, {1, 4}, {4, 2}}, 9},
    {ShopItem::FW_ZoneId8_SpaceDreadnought, PropsTag::Prop_SpaceDreadnought, 8, {{1, 11}, {1, 8}}, 16},
};

} // namespace

constinit const std::span<const ZoneAlly> ZoneAlly::all = allies;

const ZoneAlly& ZoneAlly::Of(ShopItem item)
{
    const auto ally = std::ranges::find(all, item, &ZoneAlly::item);
    if (ally == all.end())
        throw std::out_of_range(fmt::format("{} is no zone ally", NameOf(item)));
    return *ally;
}

int ZoneAlly::Count(int zone, int level) const
{
    // Also guards the index below, which would be negative before the home zone.
    if (!ServesIn(zone))
        return 0;
    const Muster& muster = musters[static_cast<size_t>(zone - homeZone)];
    return muster.base + (muster.levelsPerExtra > 0 ? level / muster.levelsPerExtra : 0);
}

float ZoneAlly::ZoneMag(int zone) const
{
    // 1 at home, about 0.32 one zone on and 0.1 two zones on.
    return std::pow(growthPerZone, static_cast<float>(homeZone - zone));
}

} // namespace outgrow
