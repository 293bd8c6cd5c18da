#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Previews a universe's memento.
class ShowMemento : public Behaviour {
    COMPONENT(ShowMemento, Behaviour)

    // TODO(mementos): a stand-in, with only what the coin centre calls.
    enum class MODE { None, Prophecy, BookMark };

    void SetMode(MODE /*md*/) {}
    void Display() {}
};

} // namespace outgrow
