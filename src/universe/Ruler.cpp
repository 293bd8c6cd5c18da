#include "universe/Ruler.h"

namespace outgrow {

REGISTER_COMPONENT(Ruler);

} // namespace outgrow
