#include "economy/IdleEnemy.h"

namespace outgrow {

REGISTER_COMPONENT(IdleEnemy);

} // namespace outgrow
