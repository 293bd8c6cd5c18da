#include "story/Caption.h"

namespace outgrow {

REGISTER_COMPONENT(Caption);

} // namespace outgrow
