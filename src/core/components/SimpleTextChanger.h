#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Cycles a label through a few symbols while the memento screen is open.
class SimpleTextChanger : public Behaviour {
    COMPONENT(SimpleTextChanger, Behaviour, target, changingString)

    void Update() override;

private:
    static constexpr int framesPerSymbol = 60;

    Ref<Label> target;
    std::vector<std::string> changingString{"■", "◆"};
    size_t counter = 0;
};

} // namespace outgrow
