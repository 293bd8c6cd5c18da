#include "battle/Items.h"

namespace outgrow {

REGISTER_COMPONENT(Items);

} // namespace outgrow
