#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Paints the models, sprites and particles below its object among the panels, in its own turn. They fade and clip
/// with the interface. Give them a layer that no camera sees.
class ModelView : public Graphic {
    COMPONENT(ModelView, Graphic)

    void Paint(Painter& painter, const Placement& placement) override;
};

} // namespace engine
