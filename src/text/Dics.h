#pragma once

#include "core/Engine.h"
#include "economy/ShopItem.h"
#include "player/SubweaponType.h"

namespace outgrow {

/// The texts that belong to a weapon, a zone or a shop item rather than to a screen. Each is looked up in the current
/// language when it is asked for; something that has no text gives an empty one.
class Dics {
public:
    static std::string GetPlayerWeaponName(SubweaponType type);

    /// "[Zone 1] Home". A zone whose backdrop has turned into a ghost goes by another name, or by its number alone.
    static std::string MetasectorName(int zone);
    /// The zone's distance from home, with a line of flavour under it.
    static std::string MetasectorFlavor(int zone);

    static std::string ItemSpecName(ITM_SPC trait);
    static std::string ItemBrief(ShopItem item);
    static std::string ItemFlavor(ShopItem item);
};

} // namespace outgrow
