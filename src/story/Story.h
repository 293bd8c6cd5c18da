#pragma once

#include "core/Engine.h"
#include "story/MSEC.h"

namespace outgrow {

/// The stories that the cover tells.
class Story {
public:
    struct Desc {
        std::string title;
        std::vector<std::string> pages;
    };

    /// In the current language. The farthest zones have none.
    static std::optional<Desc> Get(MSEC program);
};

} // namespace outgrow
