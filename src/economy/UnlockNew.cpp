#include "economy/UnlockNew.h"

namespace outgrow {

REGISTER_COMPONENT(UnlockNew);

} // namespace outgrow
