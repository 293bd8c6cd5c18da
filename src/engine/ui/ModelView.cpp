#include "engine/ui/ModelView.h"

#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"

namespace engine {

REGISTER_COMPONENT(ModelView);

void ModelView::Paint(Painter& painter, const Placement& placement)
{
    // The canvas counts (across, up, away), the painter (across, towards, up).
    const Mat4 toPainterAxes(Mat3(Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, -1, 0)));
    painter.Objects(Owner(), toPainterAxes * placement.worldToPixels, Alpha() * placement.tint.a);
}

} // namespace engine
