#include "game/DisplayFloatingDamage.h"

namespace outgrow {

REGISTER_COMPONENT(DisplayFloatingDamage);

} // namespace outgrow
