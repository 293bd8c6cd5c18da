#include "universe/PartsMover.h"

namespace outgrow {

REGISTER_COMPONENT(PartsMover);

} // namespace outgrow
