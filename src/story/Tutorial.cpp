#include "story/Tutorial.h"

namespace outgrow {

REGISTER_COMPONENT(Tutorial);

} // namespace outgrow
