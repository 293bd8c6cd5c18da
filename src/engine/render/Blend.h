#pragma once

#include "engine/content/NamedEnum.h"

namespace engine {

/// How a shape is laid over what is already drawn.
NAMED_ENUM(Blend, Alpha, Additive, Opaque);

} // namespace engine
