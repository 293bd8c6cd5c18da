#pragma once

#include "engine/content/NamedEnum.h"

namespace engine {

/// How a tween's progress follows its time. `Unset` lets content leave the choice open, and acts as `OutQuad`.
NAMED_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutCubic, InQuint, InElastic,
           InBounce, OutBounce);

/// The progress at a share of the time: exactly 0 at 0 and before, exactly 1 at 1 and after.
float Eased(Ease ease, float share);

} // namespace engine
