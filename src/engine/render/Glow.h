#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

/// Beside a camera that clears, spreads a halo round whatever glows in its picture.
class Glow : public Component {
    COMPONENT(Glow, Component, intensity, quality)

    /// High adds a second, broader halo.
    NAMED_MEMBER_ENUM(Quality, Low, High);

    float intensity = 1;
    Quality quality = Quality::Low;
};

} // namespace engine
