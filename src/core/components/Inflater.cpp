/*
 * Registers a component whose 5% growth compounds with each physics step.
 */
#include "core/components/Inflater.h"

namespace outgrow {

REGISTER_COMPONENT(Inflater);

} // namespace outgrow
