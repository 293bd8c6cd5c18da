#pragma once

#include "economy/CoinShopMenu.h"

namespace outgrow {

/// Reports a few events of play.
class QelAnalytic {
public:
    static void Tutorial(std::string_view progress, int battleCount);
    /// An achievement's price is what it pays; any other is what it costs.
    static void CoinShop(CoinShopMenu::CATEGORY category, const std::string& itemName, int price);
};

} // namespace outgrow
