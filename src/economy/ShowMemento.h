#pragma once

#include "economy/MementoModel.h"

namespace outgrow {

class ReportWhenPointerIsOnButton;

/// Shows the memento of a universe that has not been cleared yet, over a message and for as long as that stays: the
/// current universe's for the coin centre's prophecy, or the bookmarked one's.
class ShowMemento : public Behaviour {
    COMPONENT(ShowMemento, Behaviour, mode)

    NAMED_MEMBER_ENUM(MODE, None, Prophecy, BookMark);

    /// Before the first frame.
    void SetMode(MODE md) { mode = md; }
    bool IsDisplaying() const { return memento.has_value(); }
    void Display();
    void DisposeMemento();

    void Start() override;
    void Update() override;
    void OnDisable() override { DisposeMemento(); }

private:
    MODE mode = MODE::None;

    Ref<ReportWhenPointerIsOnButton> reporter;
    float touchSeconds = 0;
    std::optional<Memento> memento;
};

} // namespace outgrow
