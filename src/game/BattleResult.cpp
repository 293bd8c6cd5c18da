#include "game/BattleResult.h"

namespace outgrow {

REGISTER_COMPONENT(BattleResult);

} // namespace outgrow
