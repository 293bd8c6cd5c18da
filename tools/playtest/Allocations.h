#pragma once

#include <cstddef>

namespace playtest {

/// How often this thread has called `new`.
size_t AllocationCount();

} // namespace playtest
