#include "player/FloatingParasol.h"

namespace outgrow {

REGISTER_COMPONENT(FloatingParasol);

} // namespace outgrow
