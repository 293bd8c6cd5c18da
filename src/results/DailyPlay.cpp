#include "results/DailyPlay.h"

namespace outgrow {

REGISTER_COMPONENT(DailyPlay);

} // namespace outgrow
