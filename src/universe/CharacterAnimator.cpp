#include "universe/CharacterAnimator.h"

namespace outgrow {

REGISTER_COMPONENT(CharacterAnimator);

} // namespace outgrow
