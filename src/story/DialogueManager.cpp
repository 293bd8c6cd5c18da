#include "story/DialogueManager.h"

namespace outgrow {

REGISTER_COMPONENT(DialogueManager);

} // namespace outgrow
