#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Fades, locks or opens to taps everything on and below its object. The three are independent: at alpha 0 a group
/// still updates, and still takes taps if it blocks them.
class CanvasGroup : public Component {
    COMPONENT(CanvasGroup, Component, alpha, interactable, blocksTaps)

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// When false, taps pass through to whatever lies behind.
    bool BlocksTaps() const { return blocksTaps; }
    void SetBlocksTaps(bool value) { blocksTaps = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksTaps = true;
};

} // namespace engine
