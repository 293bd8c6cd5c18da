#include "universe/BookMarkUniverse.h"

namespace outgrow {

REGISTER_COMPONENT(BookMarkUniverse);

} // namespace outgrow
