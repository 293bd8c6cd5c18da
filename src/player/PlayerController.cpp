#include "player/PlayerController.h"

namespace outgrow {

REGISTER_COMPONENT(PlayerController);

} // namespace outgrow
