#include "economy/Inventory.h"

namespace outgrow {

REGISTER_COMPONENT(Inventory);

} // namespace outgrow
