#include "results/UnivResult.h"

namespace outgrow {

REGISTER_COMPONENT(UnivResult);

} // namespace outgrow
