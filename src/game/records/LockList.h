#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Which of the menu's locks have been broken, in the order of the controller's `locks`.
struct LockList {
    std::vector<bool> isOpened;

    FIELDS(isOpened)
};

} // namespace outgrow
