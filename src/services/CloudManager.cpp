/*
 * Registers CloudManager as a component and holds no logic itself.
 */
#include "services/CloudManager.h"

namespace outgrow {

REGISTER_COMPONENT(CloudManager);

} // namespace outgrow
