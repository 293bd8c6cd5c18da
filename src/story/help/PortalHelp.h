#pragma once

#include "core/Engine.h"

namespace outgrow {

/// A note for a player who has never entered a portal. It fades away when it is dismissed.
class PortalHelp : public Behaviour {
    COMPONENT(PortalHelp, Behaviour, label, canvasG)

    void OnEnable() override;
    void Start() override;
    void Dispose();

private:
    Ref<Label> label;
    Ref<CanvasGroup> canvasG;
};

} // namespace outgrow
