#include "economy/RareCoin.h"

namespace outgrow {

REGISTER_COMPONENT(RareCoin);

} // namespace outgrow
