/*
 * Registers the toggle and its one operation with the engine.
 */
#include "core/components/ToggleActive.h"

namespace outgrow {

REGISTER_COMPONENT(ToggleActive);
REGISTER_OPERATION(ToggleActive, Toggle);

} // namespace outgrow
