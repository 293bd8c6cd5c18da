#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Help mode, in which a long touch explains a control.
class HelpManager {
public:
    // TODO(story): a stand-in, with only what the game flow calls.
    static inline bool isHelpMode = false;
    static inline bool isAllHelpFinished = false;
};

} // namespace outgrow
