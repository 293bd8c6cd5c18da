#include "battle/BattleItemManager.h"

namespace outgrow {

REGISTER_COMPONENT(BattleItemManager);

} // namespace outgrow
