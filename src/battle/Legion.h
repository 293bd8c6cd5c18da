#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The blueprint of each sector in a run of sectors, known elsewhere as `MapTable::Legion`.
struct Legion {
    std::vector<int> blPrnId{0};

    FIELDS(blPrnId)
};

} // namespace outgrow
