#include "story/CoverScreen.h"

namespace outgrow {

REGISTER_COMPONENT(CoverScreen);

} // namespace outgrow
