#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// Light from far away, which falls on every lit model.
class Light : public Component {
    COMPONENT(Light, Component, color, intensity, direction, castsShadows)

    Color color = Color::white;
    float intensity = 1;
    /// Towards the light, whatever the object's pose. Zero lights every side alike.
    Vec3 direction{0};
    /// Soft shadows are drawn while any live light casts them.
    bool castsShadows = false;

    /// What the live lights add up to.
    static Lighting Combined();

    void OnEnable() override { live.push_back(this); }
    void OnDisable() override { std::erase(live, this); }

private:
    static inline std::vector<const Light*> live;
};

} // namespace engine
