#include "economy/CoinShopCatalog.h"

namespace outgrow {

REGISTER_COMPONENT(CoinShopCatalog);

} // namespace outgrow
