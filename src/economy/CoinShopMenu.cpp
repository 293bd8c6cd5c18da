#include "economy/CoinShopMenu.h"

namespace outgrow {

REGISTER_COMPONENT(CoinShopMenu);

} // namespace outgrow
