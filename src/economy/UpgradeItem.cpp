#include "economy/UpgradeItem.h"

namespace outgrow {

REGISTER_COMPONENT(UpgradeItem);

} // namespace outgrow
