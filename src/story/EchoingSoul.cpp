#include "story/EchoingSoul.h"

namespace outgrow {

REGISTER_COMPONENT(EchoingSoul);

} // namespace outgrow
