#pragma once

#include "engine/scene/Object.h"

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
    virtual void Draw(DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    size_t indexInLive = 0;
};

} // namespace engine
