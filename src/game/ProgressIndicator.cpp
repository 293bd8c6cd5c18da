#include "game/ProgressIndicator.h"

namespace outgrow {

REGISTER_COMPONENT(ProgressIndicator);

} // namespace outgrow
