/*
 * Forwards tutorial steps and coin shop transactions to the analytics service as named events.
 */
#include "services/QelAnalytic.h"

#include "engine/device/services/Services.h"

namespace outgrow {

void QelAnalytic::Tutorial(std::string_view progress, int battleCount)
{
    Services::Current().GetAnalytics().Record("Tutorial", progress, battleCount);
}

void QelAnalytic::CoinShop(CoinShopMenu::CATEGORY category, const std::string& itemName, int price)
{
    Analytics& analytics = Services::Current().GetAnalytics();
    // A price of 50 is recorded as 50 for an achievement and as -50 for any other category.
    if (category == CoinShopMenu::CATEGORY::Achv)
        analytics.Record("claimAchievement", itemName, price);
    else
        analytics.Record("usedCoin", itemName, -price);
}

} // namespace outgrow
