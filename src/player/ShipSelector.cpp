#include "player/ShipSelector.h"

namespace outgrow {

REGISTER_COMPONENT(ShipSelector);

} // namespace outgrow
