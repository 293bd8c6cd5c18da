#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Nothing on or below its object shows or takes taps outside the object's rectangle.
class Mask : public Component {
    COMPONENT(Mask, Component)
};

} // namespace engine
