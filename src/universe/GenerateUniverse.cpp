#include "universe/GenerateUniverse.h"

namespace outgrow {

REGISTER_COMPONENT(GenerateUniverse);

} // namespace outgrow
