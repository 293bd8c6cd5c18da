#include "game/BattleManager.h"

namespace outgrow {

REGISTER_COMPONENT(BattleManager);

} // namespace outgrow
