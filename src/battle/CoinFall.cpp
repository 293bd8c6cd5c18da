#include "battle/CoinFall.h"

namespace outgrow {

REGISTER_COMPONENT(CoinFall);

} // namespace outgrow
