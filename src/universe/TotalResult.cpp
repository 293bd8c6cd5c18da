#include "universe/TotalResult.h"

namespace outgrow {

REGISTER_COMPONENT(TotalResult);

} // namespace outgrow
