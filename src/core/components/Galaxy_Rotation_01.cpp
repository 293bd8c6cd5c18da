/*
 * Registers a component whose per-frame turn is defined inline in its class.
 */
#include "core/components/Galaxy_Rotation_01.h"

namespace outgrow {

REGISTER_COMPONENT(Galaxy_Rotation_01);

} // namespace outgrow
