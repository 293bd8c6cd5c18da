#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Fades, locks or opens to taps everything on and below its object. The three are independent: at alpha 0 a group
/// still updates, and still takes taps if it blocks them.
class CanvasGroup : public Component {
    COMPONENT(CanvasGroup, Component, alpha, interactable, blocksTaps, solid)

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// When false, taps pass through to whatever lies behind.
    bool BlocksTaps() const { return blocksTaps; }
    void SetBlocksTaps(bool value) { blocksTaps = value; }

    /// Its own object's picture keeps the alpha of the groups above, and only what lies on it fades: a dimmed row
    /// stays a plate that hides what passes behind it.
    bool IsSolid() const { return solid; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksTaps = true;
    bool solid = false;
};

} // namespace engine
