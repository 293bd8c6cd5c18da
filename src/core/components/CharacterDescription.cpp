/*
 * Registers a plain data component: seven object references and no per-frame work.
 */
#include "core/components/CharacterDescription.h"

namespace outgrow {

REGISTER_COMPONENT(CharacterDescription);

} // namespace outgrow
