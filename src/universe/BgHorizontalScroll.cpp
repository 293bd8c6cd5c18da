#include "universe/BgHorizontalScroll.h"

namespace outgrow {

REGISTER_COMPONENT(BgHorizontalScroll);

} // namespace outgrow
