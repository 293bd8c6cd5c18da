#include "player/PlayerWeapon.h"

namespace outgrow {

REGISTER_COMPONENT(PlayerWeapon);

} // namespace outgrow
