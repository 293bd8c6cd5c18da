#include "economy/ShowMemento.h"

namespace outgrow {

REGISTER_COMPONENT(ShowMemento);

} // namespace outgrow
