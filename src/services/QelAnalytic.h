#pragma once

#include "economy/CoinShopMenu.h"

namespace outgrow {

/// Reports a few events of play.
class QelAnalytic {
public:
    // TODO(services): a stand-in, with only what the economy and the dialog call.
    static void Tutorial(std::string_view /*progress*/, int /*battleCount*/) {}
    static void CoinShop(CoinShopMenu::CATEGORY /*category*/, const std::string& /*itemName*/, int /*price*/) {}
};

} // namespace outgrow
