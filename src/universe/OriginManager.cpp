/*
 * Registers the component that keeps the latest received link.
 */
#include "universe/OriginManager.h"

namespace outgrow {

REGISTER_COMPONENT(OriginManager);

} // namespace outgrow
