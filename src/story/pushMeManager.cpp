#include "story/pushMeManager.h"

namespace outgrow {

REGISTER_COMPONENT(pushMeManager);

} // namespace outgrow
