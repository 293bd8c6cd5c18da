#pragma once

#include "core/Engine.h"

namespace outgrow {

/// A note on the portal screen, which fades away when the player dismisses it.
class PortalHelp : public Behaviour {
    COMPONENT(PortalHelp, Behaviour, label, canvasG)

    void Start() override;
    void Dispose();

private:
    Ref<Label> label;
    Ref<CanvasGroup> canvasG;
};

} // namespace outgrow
