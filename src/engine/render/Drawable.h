#pragma once

#include "engine/render/Magnifier.h"

namespace engine {

class DrawList;

/// Something in the world that cameras draw while it is live.
class Drawable : public Behaviour {
    COMPONENT(Drawable, Behaviour, order)

    /// See-through things are drawn from the lowest order to the highest, and within one order from the deepest up.
    /// Above 0 they also cover every solid model, whatever its height.
    int order = 0;

    /// Adds the live drawables on those layers. Beyond `crowd` of them on `crowdLayer`, those are faded together.
    static void DrawAll(DrawList& list, LayerMask layers, Layer crowdLayer = {}, int crowd = 0);
    /// The strength at which each member of such a crowd is drawn.
    static float CrowdShare(LayerMask layers, Layer crowdLayer, int crowd);
    /// Draws it as large as the magnifier above it says, if any reaches it in `magnified` (see `Magnifier::Gather`).
    static void DrawMagnified(DrawList& list, Drawable& drawable, const std::vector<Magnifier::Reach>& magnified);
    virtual void Draw(DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    size_t indexInLive = 0;
};

} // namespace engine
