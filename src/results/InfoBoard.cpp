#include "results/InfoBoard.h"

namespace outgrow {

REGISTER_COMPONENT(InfoBoard);

} // namespace outgrow
