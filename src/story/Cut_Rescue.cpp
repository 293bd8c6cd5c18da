#include "story/Cut_Rescue.h"

namespace outgrow {

REGISTER_COMPONENT(Cut_Rescue);

} // namespace outgrow
