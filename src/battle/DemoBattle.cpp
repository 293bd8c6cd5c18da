#include "battle/DemoBattle.h"

namespace outgrow {

REGISTER_COMPONENT(DemoBattle);

} // namespace outgrow
