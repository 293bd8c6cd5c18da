#include "economy/GiftTimer.h"

namespace outgrow {

REGISTER_COMPONENT(GiftTimer);

} // namespace outgrow
